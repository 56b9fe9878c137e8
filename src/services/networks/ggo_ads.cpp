/*
 * Translates the house ad's events into this network's events through Raise, which the constructor
 * binds together with the format.
 */
#include "services/networks/ggo_ads.h"

#include <utility>

#include "services/answer_later.h"

namespace services::ggo {

void MobileAds::Initialize(std::function<void(const std::string&)> onComplete) {
  AnswerLater(std::bind_front(std::move(onComplete), "Ready"));
}

AdObject::AdObject(HouseFormat format, std::string unitId)
    : ad_(format, std::move(unitId), std::bind_front(&AdObject::Raise, this, format)) {}

void AdObject::Raise(HouseFormat format, HouseEvent event) const {
  using enum HouseEvent;
  if (event == Loaded) return OnAdLoaded();
  if (event == NoFill || event == ShowFailed) return OnAdFailedToLoad(FailureText(event));
  // A banner raises this on Clicked and ignores Opened; the full-screen formats do the reverse, so
  // their clicks raise nothing.
  if (event == (format == HouseFormat::Banner ? Clicked : Opened)) return OnAdOpening();
  if (event == Completed) return OnUserEarnedReward();
  if (event == Closed) return OnAdClosed();
}

}  // namespace services::ggo
