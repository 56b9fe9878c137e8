/*
 * Counts the seconds a full-screen ad has been watched and reports how it ended. Play takes over
 * the input and OnDestroy gives it back, so both ways out, the close button and the end of the
 * countdown, go through the object's destruction.
 */
#include "services/house/house_player.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/input/input.h"
#include "engine/tasks/clock.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace services {

using namespace engine;

void HousePlayer::Play(bool isRewarded, HouseAd::Listener tell) {
  current_ = this;
  tell_ = std::move(tell);
  Input::SetWithheld(true);
  Object().Child("card/reward").SetActive(isRewarded);
  // Closing early skips Completed, so the listener hears of Closed alone.
  Object().Require<Button>("close").onClick.Add(&Object(), &SceneObject::Destroy);
  ShowProgress();
}

void HousePlayer::OnFrame() {
  if (isPaused_) return;
  // Real time, since the game may have stopped its own; but the long frame after a pause or a stall was not watched.
  watched_ = std::min(watched_ + std::min(Clock::RealDelta(), Clock::kLongestFrame), kSeconds);
  ShowProgress();
  if (watched_ < kSeconds) return;
  // Told before the object is destroyed, so that Completed comes ahead of Closed.
  tell_(HouseEvent::Completed);
  Object().Destroy();
}

void HousePlayer::OnDestroy() {
  Input::SetWithheld(false);
  tell_(HouseEvent::Closed);
}

void HousePlayer::ShowProgress() {
  // Rounded up and never below 1: after 3.2 of 5 seconds the label says 2 and the images are
  // filled to 0.64.
  const int secondsLeft = std::max(1, static_cast<int>(std::ceil(kSeconds - watched_)));
  Object().Require<Label>("card/countdown/seconds").SetText(std::to_string(secondsLeft));
  for (Image* image : Object().GetAllBelow<Image>()) image->fillAmount = watched_ / kSeconds;
}

}  // namespace services
