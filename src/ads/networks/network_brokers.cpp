/*
 * Starts the ad networks and keeps what their units share. Vendra and TT are skipped without a
 * usable app id, and Vendra also without a unit in the configuration. The test device list, the
 * banner refresh interval and the TT loader live in static members, so they last from one call to
 * the next.
 */
#include "ads/networks/network_brokers.h"

#include <algorithm>

#include "engine/core/text.h"
#include "engine/device/java.h"
#include "engine/resources/assets.h"
#include "services/mediation/debug_utils.h"
#include "services/networks/fb_ads.h"
#include "services/networks/vendra_ads.h"

namespace Ad {

using namespace engine;
using namespace services;

namespace {

constexpr float kUsualBannerRefreshSeconds = 40;

// An empty id and "0" both count as no id.
bool IsAppId(const std::string& id) { return !id.empty() && id != "0"; }

bool HasUnitOf(const AdCfg& cfg, AD_CHANNEL channel) {
  return std::ranges::find(cfg.units, channel, &AdUnitRawData::adChannel) != cfg.units.end();
}

}  // namespace

void GgoAdBroker::InitMob(const std::string&) {
  // An empty list is kept too: the optional then has a value, so a resource that fails to load is
  // not tried again at the next call.
  if (!TestDevices) TestDevices = GetTestDevices();
  ggo::MobileAds::SetiOSAppPauseOnBackground(true);
  ggo::MobileAds::SetRequestConfiguration({.testDeviceIds = *TestDevices});
  ggo::MobileAds::Initialize([](const std::string& status) { DebugUtils::DebugLog("initStatus:" + status); });
}

std::vector<std::string> GgoAdBroker::GetTestDevices() {
  const auto list = Assets::Load<Blob>("Json/cfg/admob_test_devices");
  return list ? Split(list->Bytes(), '\n') : std::vector<std::string>();
}

void FBAdBroker::InitMob(float bannerAutoRefreshIvt) {
  // For example, 25 stays 25, while 0 and -1 both give 40.
  autoRefreshBannerItv = bannerAutoRefreshIvt > 0 ? bannerAutoRefreshIvt : kUsualBannerRefreshSeconds;
}

void FBAdBroker::DevSetTestDevice(const std::string& device) {
  if (!device.empty()) fb::AdSettings::AddTestDevice(device);
}

void VendraAdBroker::InitMob(const AdCfg& cfg) {
  if (IsAppId(cfg.vendraApp) && HasVendraAdUnit(cfg)) vendra::Placements::Initialize(cfg.vendraApp, false);
}

bool VendraAdBroker::HasVendraAdUnit(const AdCfg& cfg) { return HasUnitOf(cfg, AD_CHANNEL::VENDRAADS); }

void TTAdBroker::InitMob(const AdCfg& cfg) {
  if (IsAppId(cfg.ttadApp)) TTAdNativeBridge::androidInit(cfg.ttadApp, "ttad");
}

bool TTAdBroker::HasMintegralAdUnit(const AdCfg& cfg) { return HasUnitOf(cfg, AD_CHANNEL::MINTEGRAL); }

tt::AdNative& TTAdBroker::AdBridge() {
  // Made at the first use and not replaced afterwards, so the returned reference stays valid for
  // later loads.
  if (!adNative) adNative = tt::CreateAdNative();
  return *adNative;
}

void TTAdNativeBridge::androidInit(const std::string& app_id, const std::string& app_name) {
  Java::Class(tt::kManagerClass)->Call("init", Java::CurrentActivity(), app_id, app_name);
}

}  // namespace Ad
