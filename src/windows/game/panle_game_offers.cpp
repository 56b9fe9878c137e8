// The floating offers: one when half of the model is painted, and one after every long while without.

#include <utility>

#include "engine/core/random.h"
#include "engine/tasks/clock.h"
#include "windows/game/panle_game.h"
#include "windows/game/prop_rows.h"
#include "windows/shortcuts.h"

using namespace engine;
using prop_motion::kLeave;

namespace {

constexpr char kOfferTask[] = "Paintbucket_in_IE";

constexpr int kSecondsBetweenOffers = 100;
constexpr float kProgressOfEarlyOffer = 0.5f;
constexpr float kOfferSeconds = 10;
constexpr float kLeaveSeconds = 1.25f;

// How much of its time an offer takes no taps, so that none that was meant for a cell lands on it.
constexpr float kDeafShareOfEarlyOffer = 0.08f;
constexpr float kDeafShareOfTimedOffer = 0.05f;

// A fraction below 0.4 gives the bucket, one from 0.4 through 0.6 the magnifier and a higher one
// the bomb, so 0.5 draws the magnifier.
Prop DrawProp() {
  const float chance = Random::Fraction();
  return chance < 0.4f ? Prop::Bucket : chance <= 0.6f ? Prop::Magnifier : Prop::Bomb;
}

}  // namespace

void Panle_Game::StartOffers() {
  StopTask(kOfferTask);
  StartTask(kOfferTask, Paintbucket_in_IE());
}

Task Panle_Game::Paintbucket_in_IE() {
  for (int quietSeconds = 1;; ++quietSeconds) {
    co_await Seconds(1);
    if (quietSeconds >= kSecondsBetweenOffers) {
      // The loop's own step makes this 1 before the next wait, so 100 waits of a second pass again
      // before the next timed offer.
      quietSeconds = 0;
      co_await RunOffer(kDeafShareOfTimedOffer);
      co_await Seconds(kLeaveSeconds);
      HideOffers();
    } else if (pro > kProgressOfEarlyOffer && !std::exchange(isbofang, true)) {
      // The test that led here has also set isbofang, so this offer comes once in a showing. A
      // model opened at 60 percent gets it after the first second.
      quietSeconds = 0;
      co_await RunOffer(kDeafShareOfEarlyOffer);
    }
  }
}

Task Panle_Game::RunOffer(float deafShare) {
  SetAni_Paintbucket();
  const Ref<SceneObject> offer = Controls(State).offer;
  const Ref<Image> line = offer->Require<Image>("animation/line");
  for (float share = 0; share <= 1; share += Clock::Delta() / kOfferSeconds) {
    line->fillAmount = share;
    // Of the 10 seconds, a share of 0.08 keeps the button deaf for the first 0.8 and one of 0.05
    // for the first 0.5.
    if (share > deafShare) offer->Require<Button>().SetEnabled(true);
    co_await NextFrame();
  }
  offer->Require<Animator>().SetTrigger(kLeave);
}

void Panle_Game::SetAni_Paintbucket() {
  State = DrawProp();
  for (const PropControls& controls : props_) {
    controls.offer->Require<Button>().SetEnabled(false);
    controls.offer->SetActive(controls.row->prop == State);
  }
  Controls(State).row->reportOfferShown();
}

void Panle_Game::TakeOffer(const PropControls& controls) {
  controls.offer->Require<Animator>().SetTrigger(kLeave);
  controls.offer->Require<Button>().SetEnabled(false);
  PlayButtonSound();
  controls.row->reportOfferTaken();
  GameManager::Instance().DynamicProp(static_cast<int>(controls.row->prop));
  // Ends the task that runs this offer, which would otherwise switch the button on again in the
  // next frame, and starts the quiet count over.
  StartOffers();
}

void Panle_Game::HideOffers() {
  for (const PropControls& controls : props_) controls.offer->SetActive(false);
}
