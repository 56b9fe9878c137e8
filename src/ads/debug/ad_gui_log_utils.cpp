/*
 * Draws a text table of ad unit states over the game, rebuilt every frame from the mediation core.
 * The size is settled on the first frame, before any drawing relies on it.
 */
#include "ads/debug/ad_gui_log_utils.h"

#include <fmt/format.h>

#include "ads/manager/krxt_ad_manager.h"
#include "engine/device/device.h"
#include "engine/ui/overlay.h"
#include "services/mediation/ad_trader.h"

using namespace engine;

namespace {

constexpr Vec2i kSmallScreen{720, 960};
constexpr Vec2i kSmallOverlay{250, 300};
constexpr float kFontSize = 20;
constexpr Color kGround = kBlack.WithAlpha(0.8f);

std::string Listing(std::string_view scene) {
  std::string text = fmt::format("{}\n", scene);
  for (const auto& [place, columns] : ADTrader::inst.SceneUnitsState(scene)) {
    // Pads to eight characters so that columns line up; a longer text is not cut and shifts the
    // rest of its row.
    for (const std::string& column : columns) text += fmt::format(" {:<8}", column);
    text += '\n';
  }
  return text;
}

}  // namespace

std::string ADGUILogUtils::Render() {
  return Listing(KRXTADManager::INTER_DEFAULT) + '\n' + Listing(KRXTADManager::REWARD_DEFAULT);
}

void ADGUILogUtils::OnFirstFrame() {
  // Both sides must exceed the limit: 1080 by 900 still gets the small overlay, because 900 is not
  // above 960.
  if (Device::Screen().x > kSmallScreen.x && Device::Screen().y > kSmallScreen.y) return;
  logWidth = kSmallOverlay.x;
  logHeight = kSmallOverlay.y;
}

void ADGUILogUtils::OnFrame() {
  const Vec2 corner = Device::Screen();
  Overlay::Label({corner - Vec2(logWidth, logHeight), corner}, Render(), kFontSize, kWhite, kGround);
}
