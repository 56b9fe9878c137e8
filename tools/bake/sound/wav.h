#pragma once

#include <string>

#include "bake/sound/samples.h"

namespace bake {

// The bytes of a 16-bit mono WAV file.
std::string EncodeWav(const Samples& samples);

}  // namespace bake
