/*
 * Translates the house ad's events into this network's callbacks: the constructor binds Raise to
 * the ad, and failures to load and to show share one callback.
 */
#include "services/networks/fb_ads.h"

#include <functional>
#include <utility>

namespace services::fb {

AdObject::AdObject(HouseFormat format, std::string placementId)
    : ad_(format, std::move(placementId), std::bind_front(&AdObject::Raise, this)) {}

void AdObject::Raise(HouseEvent event) const {
  // Drops the event when no owner was registered or it no longer exists.
  if (!owner_) return;
  switch (event) {
    case HouseEvent::Loaded:
      return didLoad();
    case HouseEvent::NoFill:
    case HouseEvent::ShowFailed:
      return didFailWithError(FailureText(event));
    case HouseEvent::Opened:
      return willLogImpression();
    case HouseEvent::Clicked:
      return didClick();
    case HouseEvent::Completed:
      return didComplete();
    case HouseEvent::Closed:
      return didClose();
  }
}

}  // namespace services::fb
