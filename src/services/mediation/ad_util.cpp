/*
 * Takes in the game's surroundings and then, on each update, sets the clock and drives the scenes
 * and the main ticker.
 */
#include "services/mediation/ad_util.h"

#include <utility>

#include "services/mediation/ad_trader.h"

namespace Ad {

ADUtil::Surroundings ADUtil::surroundings_;

void ADUtil::Init(Surroundings surroundings) {
  surroundings_ = std::move(surroundings);
  rootObj = surroundings_.root;
  calleeADDataCollect = surroundings_.collector;
}

void ADUtil::OnUpdate(double seconds) {
  // Goes first, because Tick measures load limits and rests by it.
  realtimeSinceStartup = seconds;
  ADTrader::inst.Tick();
  calleeMainTicker();
}

int ADUtil::BannerBottomPosInDp() {
  constexpr int kBannerHeight = 50;
  // At 160 over 320 dpi, 1920 pixels make 960, so the banner's top is at 910.
  const float dpPerPixel = surroundings_.screenDpi > 0 ? surroundings_.standardDpi / surroundings_.screenDpi : 1;
  return static_cast<int>(surroundings_.screenHeight * dpPerPixel) - kBannerHeight;
}

}  // namespace Ad
