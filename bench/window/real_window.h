#pragma once

namespace bench {

// The real game in a real window, in a process of its own. These take half a minute to set the stage, and need Xvfb
// and xdotool.
void RegisterRealWindow();

}  // namespace bench
