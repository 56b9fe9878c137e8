#pragma once

// What the user's desktop knows and does.

#include <filesystem>
#include <string>

namespace host {

// Where programs keep the user's files: $XDG_DATA_HOME, or its default.
std::filesystem::path UserDataFolder();
std::filesystem::path UserPictureFolder();

// The folder of the running program's file.
std::filesystem::path ProgramFolder();

// The user's language and country, such as "pt_BR" or "th"; "en_US" when none is chosen.
std::string UserLocale();

// The system's name and version, and the kind of machine.
std::string SystemVersion();
std::string MachineModel();

// Hands a web or mail address to the desktop's handler, without a shell and without waiting for it.
// Any other kind of address is refused, with a report.
void OpenAddress(const std::string& address);

}  // namespace host
