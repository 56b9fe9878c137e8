/*
 * Reads the command line, registers the benchmarks that need the game and runs whatever the filter
 * selects. Options are stored before anything runs, because the benchmarks read them from the
 * shared bench::options. The shared game is ended explicitly before main returns.
 */
#include <benchmark/benchmark.h>

#include <CLI/CLI.hpp>
#include <string>

#include "bench/game/benchmarks.h"
#include "bench/game/shared_game.h"
#include "bench/options.h"
#include "bench/window/real_window.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/memory.h"

int main(int argc, char** argv) {
  CLI::App app("Orvella's benchmarks. They also take Google Benchmark's flags, such as --benchmark_filter=REGEX.");
  app.add_option_function<std::string>(
         "--model",
         [](const std::string& file) {
           bench::options.model = engine::ReadFile(file);
           // Thrown while CLI11 parses, so CLI11_PARSE prints it and leaves main with an error
           // code before any benchmark starts.
           if (!bench::options.model) throw CLI::FileError("cannot read " + file);
         },
         "A .vox file to measure in place of the generated model")
      ->type_name("FILE");
  app.add_option_function<std::string>(
         "--program", [](const std::string& file) { bench::options.program = file; },
         "Another build of the game to measure in the real window, such as an older one")
      ->type_name("FILE");

  // Google Benchmark takes its own flags out of the arguments; the rest are ours.
  static const std::string kHelp = app.help();
  // The help callback is a plain function pointer and can capture nothing, which is why the text
  // is static.
  benchmark::Initialize(&argc, argv, [] {
    fmt::print("{}\n", kHelp);
    benchmark::PrintDefaultHelp();
  });
  CLI11_PARSE(app, argc, argv);

  // As in the running game.
  engine::Log::SetEnabled(false);
  engine::KeepFreedMemory();

  bench::RegisterRealWindow();
  bench::RegisterPainting();
  bench::RegisterScreens();
  benchmark::RunSpecifiedBenchmarks();
  bench::SharedGame::End();
  benchmark::Shutdown();
}
