#pragma once

#include <string_view>

namespace engine {

// Writes the exception that is being handled to stderr, also with the log off, and counts it.
void ReportEscapedFailure(std::string_view where);

// How many failures have escaped a callback or task in this process.
int EscapedFailureCount();

// Runs game code on the engine's behalf: a failure ends that code, is reported, and the frame goes on.
template <class Code>
void Guard(std::string_view where, Code&& code) {
  try {
    code();
  } catch (...) {
    ReportEscapedFailure(where);
  }
}

}  // namespace engine
