#include "game/scripts/email_manager.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/device/device.h"
#include "engine/ui/button.h"
#include "services/java/intents.h"

using namespace engine;

namespace {

constexpr std::string_view kGameName = "Orvella";

}  // namespace

std::string EmailManager::MyEscapeURL(std::string_view url) { return ReplaceAll(EscapeUrl(url), "+", "%20"); }

void EmailManager::SendEmail_OP() {
  Device::OpenAddress(fmt::format("mailto:{}?subject={}&body={}{}", emailaddres, MyEscapeURL(kGameName),
                                  MyEscapeURL("邮件预设内容"), kGameName));
}

void EmailManager::openAPPinMarket() const { services::StartViewIntent("market://details?id=" + appid); }

void EmailManager::SendEmail() const {
  Log::Info("=============================={}", emailaddres);
  services::StartSendToIntent(emailaddres, "[USERFEED]Android Test Feedback", "We will get your suggestion!");
  Log::Info(">>>>>>>>>>>>>>>>>>>>>{}", emailaddres);
}

void EmailManager::OnFirstFrame() {
  Object().Require<Button>("email").onClickLasting.Add(this, &EmailManager::SendEmail_OP);
}
