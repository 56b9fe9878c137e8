/*
 * Turns a command line into the folders and settings of one run and hands them to the function
 * that runs the program. RunProgram parses the arguments, builds a Launch from them and calls that
 * function; a std::exception thrown on the way ends as an exit code.
 */
#include "app/launch.h"

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <stdexcept>

#include "engine/core/log.h"
#include "host/system/desktop.h"
#include "host/system/quit_signals.h"

namespace app {

// Members are initialised in the order in which the struct declares them, so `data` has to stay
// ahead of `settings` and `pictures`, which both read its path.
Launch::Launch(const LaunchOptions& options)
    : data(options.data.empty() ? host::UserDataFolder() / "orvella" : options.data),
      settings(Settings::Read(data.Path() / "settings.json", options.settings)),
      resources(options.resources.empty() ? host::ProgramFolder() / "resources" : absolute(options.resources)),
      pictures(options.data.empty() ? host::UserPictureFolder() / "Orvella" : data.Path() / "Pictures") {
  if (!is_directory(resources)) {
    throw std::runtime_error(fmt::format("there is no resource folder {}", resources.string()));
  }
}

int RunProgram(int argc, char** argv, const std::string& description, const std::function<int(const Launch&)>& run) {
  LaunchOptions options;
  CLI::App parser(description);
  parser.add_option("--data", options.data, "The player's files (default: $XDG_DATA_HOME/orvella)")->type_name("DIR");
  parser.add_option("--resources", options.resources, "The baked resources (default: beside the program)")
      ->type_name("DIR");
  // A vector option would otherwise swallow the arguments after it; this way each --set takes one
  // value and is repeated for more.
  parser.add_option("--set", options.settings, "A setting, over settings.json in the data folder")
      ->type_name("KEY=VALUE")
      ->allow_extra_args(false);
  parser.footer(Settings::Help());

  try {
    parser.parse(argc, argv);
    host::CatchQuitSignals();
    const Launch launch(options);
    launch.settings.keepsLog ? engine::Log::KeepEnabled() : engine::Log::SetEnabled(false);
    return run(launch);
  } catch (const CLI::Success& request) {
    // A request for help arrives as an exception too. CLI::Success derives from std::exception, so
    // it has to be caught first, or help would be reported as a failure.
    return parser.exit(request);
  } catch (const std::exception& failure) {
    engine::Log::Report("{}", failure.what());
    return EXIT_FAILURE;
  }
}

}  // namespace app
