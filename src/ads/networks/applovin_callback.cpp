/*
 * Turns a network's text messages into events: each message is logged, then searched for the key
 * words of a table in their order. A message with none of them raises nothing.
 */
#include "ads/networks/applovin_callback.h"

#include <string>

#include "services/mediation/debug_utils.h"

namespace Ad {
namespace {

struct Meaning {
  std::string_view key;
  engine::Event<void()> ApplovinCallback::* event;
};

constexpr Meaning kMeanings[] = {
    {"LOADEDINTER", &ApplovinCallback::OnInterLoaded},
    {"LOADEDREWARDED", &ApplovinCallback::OnRewardLoaded},
    {"LOADINTERFAILED", &ApplovinCallback::OnInterLoadFailed},
    {"LOADREWARDEDFAILED", &ApplovinCallback::OnRewardLoadFailed},
    {"HIDDENINTER", &ApplovinCallback::OnInterClose},
    {"HIDDENREWARDED", &ApplovinCallback::OnRewardClose},
    {"USERCLOSEDEARLY", &ApplovinCallback::OnRewardSkip},
    {"REWARDAPPROVEDINFO", &ApplovinCallback::OnRewardComplete},
    {"DISPLAYEDINTER", &ApplovinCallback::OnInterShow},
    {"DISPLAYEDREWARDED", &ApplovinCallback::OnRewardShow},
};

}  // namespace

void ApplovinCallback::onAppLovinEventReceived(std::string_view ev) {
  DebugUtils::DebugLog("Applovin-onAppLovinEventReceived:" + std::string(ev));
  for (const auto& [key, event] : kMeanings) {
    // The key may stand anywhere but must match in case: "REWARDAPPROVEDINFO|10" raises
    // OnRewardComplete. Returning here limits a message to one event.
    if (ev.find(key) != ev.npos) return (this->*event)();
  }
}

}  // namespace Ad
