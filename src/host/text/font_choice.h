#pragma once

// Texts given to these must be valid UTF-8.

#include <glib.h>

#include <string>
#include <string_view>

#include "engine/ui/text/text_style.h"

namespace host {

bool HasScript(std::string_view text, GUnicodeScript script);

// The font families for a text in a language, best first and joined by commas.
std::string ChooseFamilies(std::string_view text, std::string_view language, engine::FontWeight weight);

}  // namespace host
