#pragma once

// What each ad network needs before, and besides, its units.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ads/networks/unit_classes.h"
#include "services/mediation/ad_cfg.h"
#include "services/networks/ggo_ads.h"
#include "services/networks/tt_ads.h"

namespace Ad {

template <AD_CHANNEL kChannel>
class NetworkBroker {
 public:
  NetworkBroker() = delete;

  static std::unique_ptr<ADUnitBase> GenUnit(const AdUnitRawData& info) { return MakeUnit(kChannel, info); }
};

class GgoAdBroker : public NetworkBroker<AD_CHANNEL::GOOGLE> {
 public:
  static void InitMob(const std::string& appId);
  // The lines of the resource that lists them, empty ones too. InitMob reads it only once.
  static std::vector<std::string> GetTestDevices();
  static services::ggo::AdRequest CreateAdRequest() { return {}; }

 private:
  static inline std::optional<std::vector<std::string>> TestDevices;
};

class FBAdBroker : public NetworkBroker<AD_CHANNEL::FACEBOOK> {
 public:
  // An interval that is not positive gives the usual one.
  static void InitMob(float bannerAutoRefreshIvt);
  static void DevSetTestDevice(const std::string& device);

  // Seconds.
  static inline float autoRefreshBannerItv = 0;
};

class VendraAdBroker : public NetworkBroker<AD_CHANNEL::VENDRAADS> {
 public:
  // Starts the network only if the configuration has both an id and a unit for it.
  static void InitMob(const AdCfg& cfg);
  static bool HasVendraAdUnit(const AdCfg& cfg);
};

class TTAdBroker : public NetworkBroker<AD_CHANNEL::TTADS> {
 public:
  // Starts the network only if the configuration has an id for it.
  static void InitMob(const AdCfg& cfg);
  static bool HasMintegralAdUnit(const AdCfg& cfg);
  // The loader that the units share.
  static services::tt::AdNative& AdBridge();

 private:
  static inline std::unique_ptr<services::tt::AdNative> adNative;
};

class TTAdNativeBridge {
 public:
  TTAdNativeBridge() = delete;

  static void initTTAd(const std::string& app_id, const std::string& app_name) { androidInit(app_id, app_name); }
  static void androidInit(const std::string& app_id, const std::string& app_name);
};

}  // namespace Ad
