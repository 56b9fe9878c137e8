/*
 * Counts and logs exceptions caught at the engine's boundary.
 */
#include "engine/core/failure.h"

#include <atomic>
#include <exception>

#include "engine/core/log.h"

namespace engine {
namespace {

std::atomic<int> escaped = 0;

}  // namespace

void ReportEscapedFailure(std::string_view where) {
  ++escaped;
  try {
    // Rethrows the current exception to learn its type, so this must be called from a catch block.
    throw;
  } catch (const std::exception& failure) {
    Log::Report("failure in {}: {}", where, failure.what());
  } catch (...) {
    Log::Report("failure in {}", where);
  }
}

int EscapedFailureCount() { return escaped; }

}  // namespace engine
