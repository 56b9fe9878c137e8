/*
 * Raises the brush-step limit for free and then, if a video can play and SceneGuide is set, puts a
 * larger offer in its place a second later. Control runs from ClaimFreeRaise through a delay to
 * ShowOffer, and the offer ends by WatchVideo, a refusal or the countdown in timego. GoOn and the
 * countdown meet in ShowFinishWindow, which hands on the name that OnBeforeShow kept in str.
 */
#include "windows/panel_settlement.h"

#include <fmt/format.h>

#include "ads/ad_mgr.h"
#include "framework/ui/ui_manager.h"
#include "game/game_manager.h"
#include "windows/panel_game_finish.h"
#include "windows/panel_noad.h"
#include "windows/shortcuts.h"
#include "windows/widgets/easer_showbox.h"

using namespace engine;
using namespace Game::UI;

namespace {

constexpr float kPopInSeconds = 0.3f;
constexpr float kSecondsAfterClaim = 1;
constexpr float kSecondsAfterVideoRequest = 0.99f;

// ClaimFreeRaise sends kComing before the offer appears, and kTaken or kDeclined follows as the
// answer. An offer that runs out sends neither.
enum OfferStatus { kDeclined = -1, kTaken = 0, kComing = 1 };

void ReportOffer(int status) { ReportStageEvent("s_increasebrush_show", {{"staus", status}}); }

void ReportVideo(std::string_view id) { ReportStageEvent(id, {{"position", "fix"}, {"type", "porp6"}}); }

// With a Brush_Limit of 5 and a Brush_multiple of 3, the video is worth 15.
int VideoRaise() { return Tuning().Brush_Limit * Tuning().Brush_multiple; }

void GrantVideoReward() {
  GameManager::Instance().RaiseStepLimit(VideoRaise());
  GameManager::Instance().ShowADforStep(Tuning().Power_Add);
  ReportVideo("s_video_reward");
}

}  // namespace

void Panel_Settlement::OnInitProperty(UIWindowProperty& property) { property.windowType = UIWindowType::Top; }

void Panel_Settlement::OnInit() {
  const SceneObject& items = Object().Child("Setitem");
  Get_Limt = items.Child("Get_Limt");
  Watch_Limt = items.Child("Watch_Limt");
  Shangxian_anim = items.Child("Shangxian_anim");
  HuaBi_amin = items.Child("HuaBi_amin");
  text_limt = Get_Limt->Require<Label>("paintpen/Text");
  Brush_Limit = Get_Limt->Require<Label>("paintpen/Text/Text");
  time = Watch_Limt->Require<Label>("time");

  Get_Limt->Require<Label>("limt/Text").SetText(std::to_string(Tuning().Brush_Limit));
  Watch_Limt->Require<Label>("Image (1)/Text").SetText(std::to_string(VideoRaise()));
  Watch_Limt->Require<Label>("Image/Text").SetText(fmt::format("X{}", Tuning().Power_Add));
}

void Panel_Settlement::OnBeforeShow(const WindowContext& showData) {
  str = showData ? showData->name : "";
  Easer_Showbox::ShowBox(*Get_Limt, kPopInSeconds);
  Watch_Limt->SetActive(false);
  text_limt->SetText(std::to_string(Tuning().Power_topLimit));
  Brush_Limit->SetText(fmt::format("+{}", Tuning().Brush_Limit));
  // ClaimFreeRaise can go on with Shangxian_anim still active, so a new show has to start with
  // both off.
  ShowRewardAnimations(false);
}

void Panel_Settlement::OnClickCollider(SceneObject& go) {
  const std::string& name = go.Name();
  if (name == "get_ad") {
    ClaimFreeRaise();
  } else if (name == "reward_ad") {
    WatchVideo();
  } else if (name == "giveup" || name == "close") {
    ReportOffer(kDeclined);
    GoOn();
  }
}

void Panel_Settlement::ClaimFreeRaise() {
  ReportStageEvent("s_finish_claim");
  GameManager::Instance().RaiseStepLimit(Tuning().Brush_Limit);
  Get_Limt->SetActive(false);
  Shangxian_anim->SetActive(true);
  if (!AdMgr::IsCanPlayVideo()) return GoOn();

  // A player who has not seen the scenes yet is led there before being offered anything.
  const bool makesOffer = GameManager::Instance().GetuserDate().SceneGuide;
  if (makesOffer) ReportOffer(kComing);
  DelayDoAction(kSecondsAfterClaim, true, [this, makesOffer] { makesOffer ? ShowOffer() : GoOn(); });
}

void Panel_Settlement::ShowOffer() {
  Easer_Showbox::ShowBox(*Watch_Limt, kPopInSeconds);
  Shangxian_anim->SetActive(false);
  time->Object().SetActive(IsTimeMode());
  if (IsTimeMode()) StartTask("timego", timego());
}

// Zero counts as time mode too: timego then skips its loop and goes straight to the finish window.
// Only a negative value leaves the offer open without a countdown.
bool Panel_Settlement::IsTimeMode() { return Tuning().time_countdown >= 0; }

Task Panel_Settlement::timego() {
  // A countdown of 3 shows 3, 2 and 1 for a second each.
  for (int time_count = Tuning().time_countdown; time_count > 0; --time_count) {
    time->SetText(std::to_string(time_count));
    co_await Seconds(1);
  }
  ShowFinishWindow();
}

void Panel_Settlement::WatchVideo() {
  ReportVideo("s_video_click");
  // Asked again, because the answer that ClaimFreeRaise got may be out of date by the time of this
  // click.
  if (AdMgr::IsCanPlayVideo()) {
    ReportOffer(kTaken);
    ReportVideo("s_video_show");
    // The answer may come long after this window has closed.
    AdMgr::ShowRewardVideo("Item_limit_AD", [window = Ref(this)](bool isEarned) {
      if (!isEarned) return;
      if (window) window->ShowRewardAnimations(true);
      // Stands outside the test of the window, so an earned reward is granted even when the window
      // is gone.
      GrantVideoReward();
    });
  } else {
    ReportVideo("s_video_notready");
    UIManager::Instance().ShowWindow<Panel_noad>();
  }
  // Panel_Time listens to this and redraws its limit and its bar.
  GameRespons::UpdateLimt(Tuning().Power_topLimit);
  Watch_Limt->SetActive(false);
  // The delay counts from the request, not from the end of the video.
  DelayDoAction(kSecondsAfterVideoRequest, true, [this] { GoOn(); });
}

void Panel_Settlement::ShowRewardAnimations(bool shown) {
  Shangxian_anim->SetActive(shown);
  HuaBi_amin->SetActive(shown);
}

void Panel_Settlement::ShowFinishWindow() {
  Hide();
  // str is read after Hide, so a handler for hiding must not clear it.
  UIManager::Instance().ShowWindow<Panel_GameFinish>(UIWindowContextData(str));
}

void Panel_Settlement::GoOn() {
  ShowFinishWindow();
  GameRespons::ShowGuid_GotoScene();
}
