/*
 * Runs an X server as a child process and points this process's environment at it, so that windows
 * opened after the constructor land there. Input and window searches go through xdotool, one child
 * process for each call.
 */
#include "support/virtual_display.h"

#include <fmt/format.h>

#include <csignal>
#include <cstdlib>
#include <stdexcept>

#include "engine/core/text.h"

// With "-displayfd 1" the server writes its number to its standard output, where ReadLine waits
// for it. A size of 800 by 600 becomes "800x600x24".
VirtualDisplay::VirtualDisplay(engine::Vec2i size)
    : server_({"Xvfb", "-displayfd", "1", "-noreset", "-nolisten", "tcp", "-screen", "0",
               fmt::format("{}x{}x24", size.x, size.y)}) {
  // The server picks a free number, and tells it once it is ready.
  const std::optional<std::string> number = server_.ReadLine();
  if (!number) throw std::runtime_error("Xvfb does not start: " + server_.Errors());
  setenv("DISPLAY", (":" + *number).c_str(), true);
  setenv("SDL_VIDEODRIVER", "x11", true);
  setenv("SDL_AUDIODRIVER", "dummy", true);
}

VirtualDisplay::~VirtualDisplay() {
  server_.Signal(SIGTERM);
  // Waits so that the server has ended before its member is destroyed.
  server_.Wait();
}

std::string VirtualDisplay::Xdotool(const std::string& words) const {
  // Splits at spaces, so no single argument may hold one. The timeout turns an endless wait into a
  // failed exit, and so into the throw below.
  ChildProcess tool(engine::Split("timeout 60 xdotool " + words, ' '));
  const std::string line = tool.ReadLine().value_or("");
  if (tool.Wait() != 0) throw std::runtime_error(fmt::format("xdotool {}: {}", words, tool.Errors()));
  return line;
}

std::string VirtualDisplay::FindWindow(const std::string& title) const {
  // The title is read as a regular expression, anchored to match whole.
  return Xdotool(fmt::format("search --sync --onlyvisible --name ^{}$", title));
}
