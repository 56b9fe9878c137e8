#pragma once

#include "engine/core/event.h"

// What happens to ads, as the broker tells the ad manager and the ad manager tells the game.
struct AdEvents {
  // A rewarded video raises Complete or Skip, and then Close.
  engine::Event<void()> OnRewardComplete, OnRewardSkip, OnRewardClose;
  // At most once for each stretch of time without a video.
  engine::Event<void()> OnRewardReady;
  engine::Event<void()> OnInterClose;
  engine::Event<void()> OnRewardClick, OnInterClick, OnCrossPromoClick;
};
