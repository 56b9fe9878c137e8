/*
 * Each take cuts a piece off the left of rest_ and trims the remainder, so the next piece starts
 * at once.
 */
#include "drive/arguments.h"

namespace drive {

// Without a blank the search gives npos, and substr cuts that down to all that is left.
std::string_view Arguments::Word() { return Take(rest_.find_first_of(" \t")); }

std::string_view Arguments::Rest() { return Take(rest_.size()); }

void Arguments::End() const {
  if (!IsEmpty()) throw DriveError("too many arguments: {}", rest_);
}

std::string_view Arguments::Take(size_t length) {
  if (IsEmpty()) throw DriveError("an argument is missing");
  const std::string_view taken = rest_.substr(0, length);
  rest_ = engine::Trim(rest_.substr(taken.size()));
  return taken;
}

}  // namespace drive
