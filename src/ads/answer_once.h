#pragma once

#include <functional>
#include <utility>

// Calls the callback that waits in `slot`, if any. It leaves the slot first, so that it can make a request of its own.
inline void AnswerOnce(std::function<void(bool)>& slot, bool answer) {
  if (const auto callback = std::exchange(slot, nullptr)) callback(answer);
}
