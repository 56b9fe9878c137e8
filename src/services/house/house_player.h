#pragma once

#include "engine/scene/component.h"
#include "services/house/house_ad.h"

namespace services {

// Plays a full-screen house ad: a countdown that closes the screen when it ends. It takes all input meanwhile.
//
// Its object has the button "close", the label "card/countdown/seconds" and the advice "card/reward". Every image
// below it that can be partly filled shows the progress.
class HousePlayer : public engine::Component {
 public:
  static constexpr float kSeconds = 5;

  static bool IsUp() { return current_ != nullptr; }

  // `tell` hears of Completed and Closed.
  void Play(bool isRewarded, HouseAd::Listener tell);

 private:
  void OnFrame() override;
  void OnPause(bool paused) override { isPaused_ = paused; }
  void OnDestroy() override;
  void ShowProgress();

  static inline engine::Ref<HousePlayer> current_;
  HouseAd::Listener tell_;
  float watched_ = 0;
  bool isPaused_ = false;
};

}  // namespace services
