#pragma once

#include <iosfwd>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "drive/driver.h"

namespace drive {

using Answer = nlohmann::ordered_json;

// Carries out one command. The answer is {"ok":true,...} or {"ok":false,"error":"..."}, with "fault":true added when
// the game did not allow what it should have, rather than rightly refusing.
Answer Execute(Driver& driver, std::string_view line);

// Answers each line of `commands` with one line, until the game or the input ends; the latter is a quit.
void Serve(Driver& driver, std::istream& commands, std::ostream& answers);

// A line for each command, for the program's help.
std::string CommandHelp();

}  // namespace drive
