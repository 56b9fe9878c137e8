/*
 * Picks the unit class for a network and an ad format from one table and has that class make the
 * unit. The entries are GenUint functions; the one in NetworkUnit constructs the unit, fills it
 * from the ad's data and then runs SetUp.
 */
#include "ads/networks/unit_classes.h"

#include "ads/networks/fb_units.h"
#include "ads/networks/ggo_units.h"
#include "ads/networks/tt_units.h"
#include "ads/networks/vendra_units.h"

namespace Ad {
namespace {

struct UnitClass {
  AD_CHANNEL channel;
  AD_TYPE format;
  std::unique_ptr<ADUnitBase> (*make)(const AdUnitRawData&);
};

// The first match wins, so a channel and format pair should appear once. Vendra and TT have no
// banner row: a banner asked of them gives null.
constexpr UnitClass kUnitClasses[] = {
    {AD_CHANNEL::GOOGLE, AD_TYPE::BANNER, GgoBannerView::GenUint},
    {AD_CHANNEL::GOOGLE, AD_TYPE::INTERSTITIAL, GgoInterstitialAd::GenUint},
    {AD_CHANNEL::GOOGLE, AD_TYPE::VIDEO, GgoRewardBasedVideoAd::GenUint},
    {AD_CHANNEL::FACEBOOK, AD_TYPE::BANNER, FBAdView::GenUint},
    {AD_CHANNEL::FACEBOOK, AD_TYPE::INTERSTITIAL, FBInterstitialAd::GenUint},
    {AD_CHANNEL::FACEBOOK, AD_TYPE::VIDEO, FBRewardedVideoAd::GenUint},
    {AD_CHANNEL::VENDRAADS, AD_TYPE::INTERSTITIAL, VendraInterstitialAd::GenUint},
    {AD_CHANNEL::VENDRAADS, AD_TYPE::VIDEO, VendraRewardVideoAd::GenUint},
    {AD_CHANNEL::TTADS, AD_TYPE::INTERSTITIAL, TTAdInterstitialAd::GenUint},
    {AD_CHANNEL::TTADS, AD_TYPE::VIDEO, TTAdRewardVideoAd::GenUint},
};

}  // namespace

std::unique_ptr<ADUnitBase> MakeUnit(AD_CHANNEL channel, const AdUnitRawData& info) {
  for (const UnitClass& unitClass : kUnitClasses) {
    if (unitClass.channel == channel && unitClass.format == info.adType) return unitClass.make(info);
  }
  return nullptr;
}

}  // namespace Ad
