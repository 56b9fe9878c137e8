/*
 * Makes ad units for the core and starts their networks; Init must store the configuration before
 * InitMobs reads it.
 */
#include "ads/networks/ad_platform_imp.h"

#include "ads/networks/network_brokers.h"
#include "ads/networks/unit_classes.h"

namespace Ad {

std::unique_ptr<ADUnitBase> ADPlatformImp::GenUnit(const AdUnitRawData& info) { return MakeUnit(info.adChannel, info); }

void ADPlatformImp::InitMobs(AD_CHANNEL channel) {
  using enum AD_CHANNEL;
  // This relies on the enum's order: values from GOOGLE up to, but not including, NONE pass,
  // except PROMO.
  if (channel == PROMO || channel < GOOGLE || channel >= NONE) return;
  if (channel == GOOGLE) GgoAdBroker::InitMob({});
  if (channel == FACEBOOK) FBAdBroker::InitMob(_adCfg.fbBannerAutoRefreshSec);
  if (channel == VENDRAADS) VendraAdBroker::InitMob(_adCfg);
  if (channel == TTADS) TTAdBroker::InitMob(_adCfg);
  inits.insert(channel);
}

}  // namespace Ad
