/*
 * Shows what GameRespons events report about the brush steps and offers a video for more of them.
 * OnInit subscribes the handlers; steps and limit then arrive in separate events and are kept in
 * steps_ and limit_, from which ShowSteps redraws. A change of view moves the bar and picks the
 * animation that ShowStepsGained will play. The video starts in WatchVideo, and its callback leads
 * back to that animation.
 */
#include "windows/panel_time.h"

#include <fmt/format.h>

#include <chrono>

#include "analytics/events/app_flyer_event.h"
#include "analytics/events/dic_enmy.h"
#include "analytics/events/kelo_event.h"
#include "analytics/sdk_manager_test.h"
#include "game/game_manager.h"
#include "windows/shortcuts.h"

using namespace engine;
using namespace Game::UI;

namespace {

constexpr float kGainSeconds = 0.99f;

// "hh:mm:ss", after "-" when it is negative and after the days and a point when it has any.
std::string FormatSpan(std::chrono::seconds span) {
  using namespace std::chrono;
  // Days and rest are taken from the absolute value, so the sign is written once in front: -90061
  // seconds become "-1.01:01:01", and 125 become "00:02:05".
  const days wholeDays = floor<days>(abs(span));
  const hh_mm_ss rest(abs(span) - wholeDays);
  return fmt::format("{}{}{:02}:{:02}:{:02}", span < 0s ? "-" : "",
                     wholeDays > days(0) ? fmt::format("{}.", wholeDays.count()) : "", rest.hours().count(),
                     rest.minutes().count(), rest.seconds().count());
}

// Reads the game's current scene, so that has to be set before ChanggeUILaout is raised, as
// Panel_CreateScenery::OnAfterShow does.
bool IsInMenu() { return GameManager::Instance().curentGameScene == GameScene::MainUIScene; }

}  // namespace

void Panel_Time::OnInitProperty(UIWindowProperty& property) { property.windowType = UIWindowType::Popup2; }

void Panel_Time::OnInit() {
  GameRespons::UpdatetimeUI.Add(this, &Panel_Time::UpdateTimeUI);
  GameRespons::UpdatenumberUI.Add(this, &Panel_Time::UpdateNumber);
  GameRespons::UpdateLimt.Add(this, &Panel_Time::UpdateLimt);
  GameRespons::ChanggeUILaout.Add(this, &Panel_Time::ChanggeUILaout);
  GameRespons::ShowNoStepAD.Add(this, &Panel_Time::ShowNoAD);
  GameRespons::ShowPopStepAD.Add(this, &Panel_Time::ShowPopStepAD);

  StepTime = Object().Child("StepTime");
  timetext = StepTime->Require<Label>("time");
  stepnumberext = StepTime->Require<Label>("stepnumber");
  limttext = StepTime->Require<Label>("limt");
  pro = StepTime->Require<Image>("btn_time/pro");
  // Gives HuaBi_amin_left a value at once, so that steps gained before the first ChanggeUILaout
  // have an animation to play.
  HuaBi_amin_left = HuaBi_amin = Object().Child("HuaBi_amin");
  HuaBi_amin_time = Object().Child("HuaBi_amin_time");

  pop = Object().Child("Popup");
  pop->Require<Label>("content_ima/Text").SetText(fmt::format("X{}", Tuning().PowerNumber_perAD));
  pop->SetActive(false);
  Popup_noad = Object().Child("Popup_noad");
  Popup_noad->SetActive(false);

  // Comes after the labels are fetched, because the handlers added above write to them.
  GameManager::Instance().InitTimeUI();
}

void Panel_Time::OnBeforeShow(const WindowContext&) {
  HuaBi_amin->SetActive(false);
  HuaBi_amin_time->SetActive(false);
}

void Panel_Time::UpdateTimeUI(int seconds) {
  // Turns the seconds counted into seconds left: with an AddPower_CD of 300 and 60 counted, it
  // shows "00:04:00".
  timetext->SetText(FormatSpan(std::chrono::seconds(Tuning().AddPower_CD) - std::chrono::seconds(seconds)));
}

void Panel_Time::UpdateNumber(int steps) {
  steps_ = steps;
  ShowSteps();
}

void Panel_Time::UpdateLimt(int limit) {
  limit_ = limit;
  ShowSteps();
}

void Panel_Time::ShowSteps() {
  stepnumberext->SetText(std::to_string(steps_));
  limttext->SetText(std::to_string(limit_));
  // 30 steps of 40 fill 0.75 of the bar, and steps above the limit fill it no further than 1. A
  // limit of zero shows a full bar instead of dividing by it.
  pro->fillAmount = limit_ > 0 ? Clamp01(static_cast<float>(steps_) / static_cast<float>(limit_)) : 1;
}

void Panel_Time::ChanggeUILaout() {
  StepTime->Rectangle().SetAnchoredPosition(IsInMenu() ? left : mid);
  // Must change together with the position, or the steps gained would be shown at the place for
  // the other view.
  HuaBi_amin_left = IsInMenu() ? HuaBi_amin_time : HuaBi_amin;
}

void Panel_Time::ShowPopStepAD() {
  AppFlyerEvent::Item_Brush_AD_Show();
  pop->SetActive(true);
  const GameManager& game = GameManager::Instance();
  game.Event_sDK->SendEvent("s_step_ad_show", DicEnmy::Fill({{"stepnumber", std::to_string(game.stepnum)}}));
}

void Panel_Time::OnClickCollider(SceneObject& go) {
  const std::string& name = go.Name();
  if (name == "Watch_boom") {
    WatchVideo();
  } else if (name == "watch" || name == "close") {
    Popup_noad->SetActive(false);
  } else if (name == "close_pop") {
    pop->SetActive(false);
  } else if (name == "screenShot") {
    GameManager::Instance().ScreenShot_Click();
  } else {
    // Unknown objects return here and make no sound.
    return;
  }
  PlayButtonSound();
}

void Panel_Time::WatchVideo() {
  pop->SetActive(false);
  KeloEvent::Obtain_Coin(Tuning().PowerNumber_perAD, "fix_porp4", IsInMenu() ? "home" : "game");
  // The bar may be gone when the callback runs, so it holds a Ref and tests it.
  GameRespons::StepAD([bar = Ref(this)] {
    if (bar) bar->ShowStepsGained();
  });
}

void Panel_Time::ShowStepsGained() {
  // Read when the steps arrive, not at the click, so a change of view during the video is taken
  // into account.
  HuaBi_amin_left->SetActive(true);
  // The one that was shown, also if the view changes meanwhile.
  DelayDoAction(kGainSeconds, [animation = HuaBi_amin_left] { animation->SetActive(false); });
}
