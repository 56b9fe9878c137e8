#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "support/child_process.h"

// An X server of the test's own, with no window manager and no sound card. While it lives, this process and those that
// it starts open their windows on it.
class VirtualDisplay {
 public:
  explicit VirtualDisplay(engine::Vec2i size);
  ~VirtualDisplay();

  // Runs xdotool with these words, and gives the first line that it prints. Throws when it fails.
  std::string Xdotool(const std::string& words) const;

  // Waits for a visible window of that title and gives its id.
  std::string FindWindow(const std::string& title) const;

 private:
  ChildProcess server_;
};
