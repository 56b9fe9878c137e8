#pragma once

// Include this in the one source file of a fuzz target, and define FuzzOne there.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/log.h"

// Hands one input to the code under test. A crash, a hang or an exception that escapes is a finding.
void FuzzOne(std::string_view bytes);

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  engine::Log::SetEnabled(false);
  FuzzOne({reinterpret_cast<const char*>(data), size});
  return 0;
}
