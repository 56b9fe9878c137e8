/*
 * Simulates an ad's life: Load settles after a few frames whether there is an ad, Show puts a
 * template on the screen, and the listener hears of each step. Full-screen ads hand over to
 * HousePlayer, while a banner stays until Hide. Callbacks hold a Ref to the ad and check it before
 * use, so they do nothing once it is gone.
 */
#include "services/house/house_ad.h"

#include <utility>

#include "engine/core/failure.h"
#include "engine/resources/assets.h"
#include "engine/resources/template.h"
#include "engine/ui/button.h"
#include "services/answer_later.h"
#include "services/house/house_player.h"
#include "services/service_settings.h"

namespace services {

using namespace engine;

std::string FailureText(HouseEvent failure) { return failure == HouseEvent::NoFill ? "no fill" : "playback failed"; }

HouseAd::HouseAd(HouseFormat format, std::string placement, Listener listener)
    : format_(format), placement_(std::move(placement)), listener_(std::move(listener)) {}

void HouseAd::Load() {
  // A second call during a load is dropped, and both callers share the one outcome.
  if (std::exchange(isLoading_, true)) return;
  AnswerLater([self = Ref(this)] {
    if (self) self->EndLoad();
  });
}

void HouseAd::EndLoad() {
  isLoading_ = false;
  isLoaded_ = Settings().adFill != AdFill::Off && placement_.starts_with(kHousePlacementPrefix);
  // Taken before Show, because a banner that fails to open clears `isLoaded_`.
  const HouseEvent outcome = isLoaded_ ? HouseEvent::Loaded : HouseEvent::NoFill;
  if (isBannerWanted_) Show();
  // Comes last, since the listener may destroy this ad. Opened or ShowFailed from the Show above
  // is posted, so it still arrives after Loaded.
  Tell(outcome);
}

void HouseAd::Tell(HouseEvent event) const {
  const Listener listener = listener_;  // It may destroy this ad.
  listener(event);
}

void HouseAd::Show() {
  if (format_ == HouseFormat::Banner) {
    // Remembered, so that EndLoad can show the banner if it is not loaded yet.
    isBannerWanted_ = true;
    if (isLoaded_ && !banner_) Open();
  } else if (std::exchange(isLoaded_, false) && !HousePlayer::IsUp()) {
    Open();
  } else {
    Teller()(HouseEvent::ShowFailed);
  }
}

// Also withdraws the wish for a banner, so a load still under way will not bring it up.
void HouseAd::Hide() {
  isBannerWanted_ = false;
  if (banner_) banner_->Destroy();
  banner_ = nullptr;
}

void HouseAd::Open() {
  // Whoever waits for the ad must hear of its end, also when the template is broken.
  bool isOpen = false;
  if (Settings().adFill != AdFill::Fail) Guard("a house ad", [&] { isOpen = PutOnScreen(); });
  // Matters for a banner, whose load is otherwise kept: after a failure it needs a new Load before
  // Show tries again.
  if (!isOpen) isLoaded_ = false;
  Teller()(isOpen ? HouseEvent::Opened : HouseEvent::ShowFailed);
}

bool HouseAd::PutOnScreen() {
  const bool isBanner = format_ == HouseFormat::Banner;
  const auto look = Assets::Load<Template>(isBanner ? kHouseBannerTemplate : kHousePlayerTemplate);
  if (!look) return false;

  SceneObject& screen = look->Instantiate();
  // A full-screen ad must outlast a scene change to report its end, and a banner stays until it is
  // hidden.
  screen.KeepAcrossScenes();
  screen.Require<Button>("card/picture").onClick.Add(std::bind_front(Teller(), HouseEvent::Clicked));
  if (isBanner) {
    banner_ = screen;
  } else {
    screen.Add<HousePlayer>().Play(format_ == HouseFormat::Rewarded, Teller());
  }
  return true;
}

// A listener that may outlive this ad, and passes events on in the next frame.
HouseAd::Listener HouseAd::Teller() {
  return [self = Ref(this)](HouseEvent event) {
    MainThread::Post([self, event] {
      if (self) self->Tell(event);
    });
  };
}

}  // namespace services
