/*
 * Ties the button "email" to a feedback link. The two intent methods are separate ways out that
 * the button does not use.
 */
#include "game/scripts/email_manager.h"

#include "engine/core/text.h"
#include "engine/ui/button.h"
#include "game/feedback_mail.h"
#include "services/java/intents.h"

using namespace engine;

std::string EmailManager::MyEscapeURL(std::string_view url) { return EscapeUrl(url); }

void EmailManager::SendEmail_OP() { OpenFeedbackLink(emailaddres, "Orvella"); }

void EmailManager::openAPPinMarket() const { services::StartViewIntent("market://details?id=" + appid); }

void EmailManager::SendEmail() const { StartFeedbackIntent(emailaddres); }

void EmailManager::OnFirstFrame() {
  // The address is read at the click, so it may be filled in later.
  Object().Require<Button>("email").onClickLasting.Add(this, &EmailManager::SendEmail_OP);
}
