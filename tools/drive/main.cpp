/*
 * Connects the driver to standard input and output. RunProgram receives the help text and Drive,
 * which serves commands until they or the game end and then returns the driver's exit code.
 */
#include <csignal>
#include <iostream>

#include "app/launch.h"
#include "drive/commands.h"
#include "drive/driver.h"

namespace {

constexpr char kPurpose[] =
    "Plays Orvella with no display. It reads one command per line and answers each with one line of JSON.\n"
    "An answer that is not ok tells why: mostly the game refuses it at that moment, as it would a player; with\n"
    "\"fault\":true, the game did not allow what it should have.\n"
    "A PATH is object names joined by /, and may skip levels.\n\n";

int Drive(const app::Launch& launch) {
  // A reader that has gone away is a quit like any other.
  std::signal(SIGPIPE, SIG_IGN);
  drive::Driver driver(launch);
  drive::Serve(driver, std::cin, std::cout);
  // Asked while the driver is still alive, because the code comes from the game it owns.
  return driver.ExitCode();
}

}  // namespace

int main(int argc, char** argv) { return app::RunProgram(argc, argv, kPurpose + drive::CommandHelp() + "\n", Drive); }
