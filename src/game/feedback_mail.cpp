/*
 * Composes a subject and a body and passes them on, either within a mailto link or as arguments of
 * a Java call.
 */
#include "game/feedback_mail.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/device/device.h"
#include "services/java/intents.h"

using namespace engine;

void OpenFeedbackLink(std::string_view address, std::string_view tag) {
  // Argument 1, the escaped tag, fills two places; unescaped, an & in it would end the subject
  // early.
  Device::OpenAddress(
      fmt::format("mailto:{0}?subject={1}&body={2}{1}", address, EscapeUrl(tag), EscapeUrl("邮件预设内容")));
}

void StartFeedbackIntent(const std::string& address) {
  Log::Info("=============================={}", address);
  services::StartSendToIntent(address, "[USERFEED]Android Test Feedback", "We will get your suggestion!");
  Log::Info(">>>>>>>>>>>>>>>>>>>>>{}", address);
}
