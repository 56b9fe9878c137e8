/*
 * A signal only sets an atomic flag, which the program polls.
 */
#include "host/system/quit_signals.h"

#include <atomic>
#include <csignal>

namespace host {
namespace {

std::atomic<bool> signalled = false;

}  // namespace

void CatchQuitSignals() {
  // Zeroed flags leave out SA_RESTART, so waiting reads fail with EINTR.
  struct sigaction action{};
  action.sa_handler = [](int) { signalled = true; };
  for (const int signal : {SIGINT, SIGTERM}) sigaction(signal, &action, nullptr);
}

bool WasQuitSignalled() { return signalled; }

}  // namespace host
