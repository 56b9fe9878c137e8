// Stands in for libFuzzer in the ordinary builds: runs the target once on each file named on the command line.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "engine/core/files.h"
#include "engine/core/log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

int main(int argc, char** argv) {
  if (argc < 2) {
    engine::Log::Report("usage: {} FILE...", argv[0]);
    return EXIT_FAILURE;
  }
  for (const char* file : std::span(argv + 1, argc - 1)) {
    const auto bytes = engine::ReadFile(file);
    if (!bytes) {
      engine::Log::Report("cannot read {}", file);
      return EXIT_FAILURE;
    }
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size());
  }
}
