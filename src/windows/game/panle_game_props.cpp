// The props' buttons and popups, the bucket's guide and the magnifier's nudge.

#include <fmt/format.h>

#include "engine/tasks/clock.h"
#include "windows/game/panle_game.h"
#include "windows/game/prop_rows.h"
#include "windows/shortcuts.h"
#include "windows/widgets/triggerfor_popu.h"

using namespace engine;
using namespace prop_motion;

namespace {

constexpr float kIdleSecondsBeforeNudge = 20;

bool AreCellsWaiting() { return GameManager::Instance().IsUseprop() && GameManager::Instance().FlashSceneing; }

}  // namespace

// Set-up and display

void Panle_Game::InitProps() {
  // Each row is stored by its prop's number and not by its place in the table. This comes first
  // because the guide below already needs the bucket's button.
  for (const PropRow& row : kPropRows) Controls(row.prop) = FindControls(row);
  Popup_noad = Object().Child("Popup_noad");
  Guide_Animation_Panle = Object().Child("Guide_Animation_Panle");
  guide_ = {.Mask = Object().Require<Image>("Mask"),
            .hand = Controls(Prop::Bucket).button->Child("hand"),
            .pulse = Tween::Loop::Restart,
            .pulseEase = Ease::OutQuad,
            .liftsMask = false};

  GameRespons::UsePaintbucket.Add(this, &Panle_Game::UsePaintbucket);
  GameRespons::PaintbucketGuide.Add(this, &Panle_Game::ShowpPropguide);
  GameRespons::PopNoad_gamePanel.Add(this, &Panle_Game::ShowNoad);
  GameRespons::ShowPro_ani_bucket.Add(this, [this] { ShowGain(Prop::Bucket); });
  GameRespons::ShowPro_ani_magnifier.Add(this, [this] { ShowGain(Prop::Magnifier); });
  GameRespons::ShowPro_ani_boom.Add(this, [this] { ShowGain(Prop::Bomb); });
  // Stays behind the registrations above, so that any event raised by this call finds its handler.
  for (const PropRow& row : kPropRows) GameManager::Instance().ReFlash(static_cast<int>(row.prop));
}

// Collects one prop's objects by the paths in its row. The amounts are written into the texts here
// and not refreshed later: a videoAmount of 3 reads X3, an offerAmount of 3 reads +3. A row
// without a tip leaves the tip null, which ShowArmed takes to mean that the prop cannot be armed.
Panle_Game::PropControls Panle_Game::FindControls(const PropRow& row) {
  SceneObject& button = Object().Child(row.button);
  SceneObject& popup = Object().Child(row.popup);
  SceneObject& offer = Object().Child(row.offer);
  popup.Require<Label>("content_ima/Text").SetText(fmt::format("X{}", Tuning().*row.videoAmount));
  offer.Require<Label>(row.offerLabel).SetText(fmt::format("+{}", Tuning().*row.offerAmount));
  return {.row = &row,
          .button = button,
          .tip = row.tip.empty() ? nullptr : &Object().Child(row.tip),
          .popup = popup,
          .offer = offer,
          .stock = button.Require<Label>(row.stockLabel),
          .animator = button.Require<Animator>(),
          .tick = popup.Require<TriggerforPopu>("trigger")};
}

void Panle_Game::PropControls::ShowArmed(bool armed) const {
  if (!tip) return;
  tip->SetActive(armed);
  button->Require<Image>("choiceed").SetEnabled(armed);
  // An armed bucket only changes its face, while an armed bomb takes no further tap.
  if (row->prop == Prop::Bucket) {
    button->Require<Image>().SetEnabled(!armed);
  } else {
    button->Require<Button>().SetEnabled(!armed);
  }
}

void Panle_Game::PropControls::Disarm() const {
  ShowArmed(false);
  // The row holds a pointer to a GameManager method, null for a prop that has nothing to call off
  // there.
  if (row->disarm) (GameManager::Instance().*row->disarm)();
}

void Panle_Game::ResetProps(bool shown) {
  Guide_Animation_Panle->SetActive(false);
  for (const PropControls& controls : props_) {
    controls.ShowArmed(false);
    controls.button->SetActive(shown);
    // The magnifier's animator runs from the start, for its nudge. The other two stay off until
    // ShowGain switches them on.
    controls.animator->SetEnabled(controls.row->prop == Prop::Magnifier);
  }
  const PropControls& magnifier = Controls(Prop::Magnifier);
  // Clears any turn and effects left from an earlier showing before the resting state plays.
  magnifier.button->SetLocalRotation(kNoRotation);
  for (const char* effect : {"fly", "GameObject"}) magnifier.button->Child(effect).SetActive(false);
  magnifier.animator->Play(kResting);
}

// Serves each of the props, with its number in prop and its stock as text in count. A count of "3"
// is shown as it is, while "0" shows AD and makes later taps ask for a video. The text must start
// with a number, or std::stoi throws.
void Panle_Game::UsePaintbucket(int prop, const std::string& count) {
  for (const PropControls& controls : props_) {
    if (controls.tip) controls.tip->SetActive(false);
  }
  PropControls& controls = Controls(PropNumbered(prop));
  controls.hasStock = std::stoi(count) > 0;
  controls.stock->SetText(controls.hasStock ? count : "AD");
  controls.ShowArmed(false);
}

void Panle_Game::ShowGain(Prop prop) {
  // The new stock has taken the armed look away, so the next tap must not spend the prop.
  if (GameManager::Instance().IsUseprop()) Controls(prop).Disarm();

  Animator& animator = *Controls(prop).animator;
  // A trigger is enough here because ResetProps leaves this animator on. The others have to be
  // enabled first and are put straight into the gaining state.
  if (prop == Prop::Magnifier) return animator.SetTrigger(kGain);
  animator.SetEnabled(true);
  animator.Play(kGaining);
  animator.Advance(0);
}

// Clicks

void Panle_Game::OnClickProps(const SceneObject& go) {
  const std::string& name = go.Name();
  if (&go == Controls(Prop::Bucket).button) return OnClickBucket();
  if (&go == Controls(Prop::Magnifier).button) return OnClickMagnifier();
  if (&go == Controls(Prop::Bomb).button) return OnClickBomb();
  if (name == "Btn_Guide_ok") return ClosePropGuide_ani();
  if (name == "noad_close" || name == "noad_ok") {
    Popup_noad->SetActive(false);
    return PlayButtonSound();
  }
  for (const PropControls& controls : props_) {
    if (&go == controls.offer) return TakeOffer(controls);
    // The button's name does not tell the popups apart, so the popup that contains it decides
    // which prop is meant.
    if (name == "Pop_close" && go.IsWithin(*controls.popup)) return AnswerPopup(controls);
    if (name == controls.row->watchButton) {
      AnswerPopup(controls);
      return controls.row->use(GameManager::Instance());
    }
  }
}

void Panle_Game::OnClickBucket() {
  if (!AreCellsWaiting()) return;
  PlayButtonSound();
  GameManager& game = GameManager::Instance();
  if (game.GetProp() && AskBeforeVideo(Prop::Bucket)) return;

  const PropControls& bucket = Controls(Prop::Bucket);
  // Without stock the bucket does not look armed, although the call below is made all the same.
  bucket.ShowArmed(bucket.hasStock);
  const bool hasSeenGuide = game.UsePaintbucket();
  ShowPropGuide_ani(!hasSeenGuide);
  CloseProp();
  DisarmAllBut(Prop::Bucket);
}

void Panle_Game::OnClickMagnifier() {
  if (!AreCellsWaiting()) return;
  // Counts as activity, so ShotColor waits its full 20 seconds again before it nudges.
  time = 0;
  if (AskBeforeVideo(Prop::Magnifier)) return;

  Animator& animator = *Controls(Prop::Magnifier).animator;
  if (animator.IsIn(kNudging)) animator.SetTrigger(kRest);
  GameManager::Instance().GetAllNumber_Magnifier();
  DisarmAllBut(Prop::Magnifier);
}

// Unlike the others, the bomb may be armed while a bucket is at work, and before the cells have appeared.
void Panle_Game::OnClickBomb() {
  PlayButtonSound();
  if (AskBeforeVideo(Prop::Bomb)) return;

  const PropControls& bomb = Controls(Prop::Bomb);
  bomb.ShowArmed(bomb.hasStock);
  // The other props are called off before UseBoom, so a bucket at work has been told to stop by
  // the time the bomb starts.
  DisarmAllBut(Prop::Bomb);
  GameManager::Instance().UseBoom();
}

// False tells the caller to carry on, either because there is stock or because the player's record
// has popups turned off. True means the popup is open and the caller must stop; the prop is then
// used through the popup's watch button, which calls the row's use.
bool Panle_Game::AskBeforeVideo(Prop prop) {
  Currency& record = GameManager::Instance().GetUserDate();
  if (Controls(prop).hasStock || !record.Popup_Panle) return false;
  Controls(prop).popup->SetActive(true);
  // The record is held by reference, so this changes the game's own copy.
  record.first_Watch_Popup = false;
  DisarmAllBut(prop);
  return true;
}

void Panle_Game::AnswerPopup(const PropControls& controls) {
  PlayButtonSound();
  controls.popup->SetActive(false);
  controls.tick->Init();
}

void Panle_Game::DisarmAllBut(Prop prop) {
  for (const PropControls& other : props_) {
    // The disarm call goes out whether or not the other prop was armed, so the methods named in
    // the rows must put up with being called for an idle prop.
    if (other.row->prop != prop) other.Disarm();
  }
}

// The bucket's guide and the magnifier's nudge

void Panle_Game::ShowpPropguide() { guide_.Show(*Controls(Prop::Bucket).button, *panelCanvas()); }

void Panle_Game::CloseProp() { guide_.Close(*Controls(Prop::Bucket).button); }

void Panle_Game::ShowPropGuide_ani(bool show) {
  // False leaves a card that is already open as it is; closing is left to ClosePropGuide_ani and
  // ResetProps.
  if (show) Guide_Animation_Panle->SetActive(true);
}

void Panle_Game::ClosePropGuide_ani() {
  Guide_Animation_Panle->SetActive(false);
  GameManager::Instance().ClosePaintAni_Prop();
  PlayButtonSound();
}

// The count is not reset when the task starts. If 15 seconds had passed when the window was
// hidden, the nudge comes 5 seconds into the next showing, unless the player paints or taps the
// magnifier first.
Task Panle_Game::ShotColor() {
  for (;; co_await NextFrame()) {
    time = GameManager::Instance().isShotColor ? 0 : time + Clock::Delta();
    // Continuing still runs the loop's NextFrame, so the task gives way once a frame.
    if (time < kIdleSecondsBeforeNudge) continue;
    // Rest is triggered right behind the nudge, so this task need not come back to end it.
    // OnClickMagnifier uses the same trigger to end a nudge early.
    for (const char* trigger : {kNudge, kRest}) Controls(Prop::Magnifier).animator->SetTrigger(trigger);
    time = 0;
  }
}
