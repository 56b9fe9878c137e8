#pragma once

#include <optional>
#include <string>

namespace bench {

// What the command line asks of the benchmarks, beside Google Benchmark's own flags.
struct Options {
  std::optional<std::string> model;    // The bytes of the ".vox" file to measure in place of a generated model.
  std::optional<std::string> program;  // The game to measure in a real window, in place of the one built beside.
};

inline Options options;

}  // namespace bench
