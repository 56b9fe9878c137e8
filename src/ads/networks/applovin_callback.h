#pragma once

#include <string_view>

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace Ad {

// The receiver for a network that tells of everything in one text message. No unit uses that network.
class ApplovinCallback : public engine::Component {
 public:
  // The first one made.
  static inline engine::Ref<ApplovinCallback> Instance;

  // Raises the event of the first key word that the message holds.
  void onAppLovinEventReceived(std::string_view ev);

  engine::Event<void()> OnInterLoaded, OnInterLoadFailed, OnInterShow, OnInterClose;
  engine::Event<void()> OnRewardLoaded, OnRewardLoadFailed, OnRewardShow, OnRewardComplete, OnRewardSkip, OnRewardClose;
  // No message leads to these.
  engine::Event<void()> OnRewardReady, OnRewardClick, OnInterClick, OnNativeClick;

 private:
  void OnCreate() override {
    if (!Instance) Instance = this;
  }
};

}  // namespace Ad
