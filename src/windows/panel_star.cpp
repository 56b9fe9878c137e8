/*
 * Pops up a row of stars, remembers the one tapped and acts on it when the choice is confirmed. A
 * tap on a star changes only currentStar, the lit stars and the message; reward_btn then reads
 * currentStar to choose between the store page and the mail, and hides the window.
 */
#include "windows/panel_star.h"

#include <fmt/format.h>

#include "engine/animation/tween.h"
#include "engine/core/text.h"
#include "engine/device/device.h"
#include "framework/sound/sound_manager.h"
#include "game/feedback_mail.h"
#include "services/java/intents.h"
#include "windows/widgets/localization_text.h"

using namespace engine;
using namespace Game::UI;

namespace {

constexpr int kAllStars = 5;
constexpr int kFewestStarsOfPraise = 4;
constexpr float kPopInSeconds = 0.5f;

// The keys of the messages for a low and for a high rating.
constexpr std::string_view fourStar = "Please give us some encouragement, thank you!";
constexpr std::string_view fiveStar = "Do you like our game?Please grade it~";

constexpr std::string_view kApplicationId = "com.kelostudio.app.orvella";
constexpr std::string_view kMailTag = "mendrix";

void PlayCardSound() { Game::SoundManager::Instance().PlaySound2D("card_button"); }

}  // namespace

void Panel_Star::OnInitProperty(UIWindowProperty& property) {
  property = {UIWindowType::Top2, UIWindowBgMaskMode::Black};
}

void Panel_Star::OnInit() {
  bg = Object().Child("bg");
  text = bg->Require<LocalizationText>("Text");
  startlist = bg->Child("startlist");
}

void Panel_Star::OnBeforeShow(const WindowContext&) {
  bg->SetLocalScale(Vec3(0));
  // Sets the stars and the message before the window starts to grow from nothing.
  Show(0);
  Tween::Scale(*bg, Vec3(1), kPopInSeconds);
}

void Panel_Star::Show(int litStars) {
  for (int i = 0; i < startlist->ChildCount(); ++i) startlist->ChildAt(i).ChildAt(0).SetActive(i < litStars);
  // Goes by currentStar, not by litStars: on opening no star is lit, yet the message is that of
  // the last choice.
  text->SetKeyString(currentStar >= kFewestStarsOfPraise ? fiveStar : fourStar);
}

void Panel_Star::OnClickCollider(SceneObject& go) {
  const std::string& name = go.Name();
  if (name == "reward_btn") {
    // Four stars get the message of praise but still lead to the mail, as does 0, when no star was
    // ever tapped.
    currentStar == kAllStars ? openAPPinMarket() : SendEmail_OP();
    Hide();
  } else if (name == "cancle_btn" || name == "close") {
    // Stars are named by their index from 0, so "2" means three stars. The parent is checked to
    // keep out other objects with a number for a name.
    Hide();
  } else if (const std::optional<int> star = ParseNumber<int>(name); star && go.Parent() == startlist) {
    currentStar = *star + 1;
    Show(currentStar);
  } else {
    // Leaves before the sound, so an unknown object stays silent.
    return;
  }
  PlayCardSound();
}

void Panel_Star::openAPPinMarket() {
  if (storeHost.empty()) return;
  // storeHost has to be a bare host, since the scheme and the path are added here.
  const std::string page = fmt::format("https://{}/store/apps/details?id={}", storeHost, kApplicationId);
  Device::IsAndroid() ? services::StartViewIntent(page) : Device::OpenAddress(page);
}

void Panel_Star::SendEmail_OP() { OpenFeedbackLink(emailaddres, kMailTag); }

void Panel_Star::SendEmail() { StartFeedbackIntent(emailaddres); }

std::string Panel_Star::MyEscapeURL(std::string_view url) { return EscapeUrl(url); }
