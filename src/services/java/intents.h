#pragma once

#include <string>

namespace services {

// Both start an intent through the current activity, and throw JavaError on a device that has no Java side.

// Shows a web address.
void StartViewIntent(const std::string& address);

// Opens a new mail. The texts are given as they are, not escaped.
void StartSendToIntent(const std::string& recipient, const std::string& subject, const std::string& text);

}  // namespace services
