#pragma once

#include <string>
#include <string_view>

namespace host {

// The font families for a text in a language, best first and joined by commas. The text is valid UTF-8.
std::string ChooseFamilies(std::string_view text, std::string_view language);

}  // namespace host
