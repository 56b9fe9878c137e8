#pragma once

// The two ways of beginning a mail to us for the player.

#include <string>
#include <string_view>

// Through the system's handler of mail links. The tag is the subject, and ends the body.
void OpenFeedbackLink(std::string_view address, std::string_view tag);

// Through the Java side. Throws on a device that has none.
void StartFeedbackIntent(const std::string& address);
