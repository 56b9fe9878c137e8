#pragma once

// The ad configuration. The game asks for a scene; a scene lists groups and a group lists units, each in the order
// in which they are tried. Times are seconds.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Ad {

enum class AD_CHANNEL {
  GOOGLE,
  FACEBOOK,
  VENDRAADS,
  ADCOLONY,
  MINTEGRAL,
  CHARTBOOST,
  BAIDUAD,
  WMAD,
  APPLOVIN,
  PROMO,
  TTADS,
  MOPUB,
  NONE
};

enum class AD_TYPE { BANNER, INTERSTITIAL, VIDEO, NATIVE, NATIVE_INTERSTITIAL, CROSS_PROMO, NONE };

// The enumerator in lower case, as the configuration and the reports spell it.
std::string_view ChannelName(AD_CHANNEL channel);

struct AdUnitRawData {
  std::string code;  // What groups and reports call the unit,
  std::string unit;  // and what its network calls it.
  double reqcd = 0;  // How long it rests after a failure.

  // From "platform" and "format"; a name that is not known gives NONE.
  AD_CHANNEL adChannel = AD_CHANNEL::NONE;
  AD_TYPE adType = AD_TYPE::NONE;
};

struct GroupCfg {
  std::string code;
  double cooldown = 0;  // The least that any of its units rests after a failure.
  std::vector<std::string> units;
};

struct SceneCfg {
  std::string name;
  double interval = 0;  // The least time between the end of one ad and the next.
  std::vector<std::string> groups;
};

struct AdCfg {
  // The game's ids at two of the networks. An empty one or "0" leaves the network out.
  std::string vendraApp;
  std::string ttadApp;

  double unitStandLoadSec = 0;  // How long a unit may take to load.
  float fbBannerAutoRefreshSec = 0;

  std::vector<SceneCfg> scenes;
  std::vector<GroupCfg> groups;
  std::vector<AdUnitRawData> units;
};

// Nothing when the text is no JSON object or a known key holds the wrong type. Other keys are passed over.
// An entry of a scene's "countries" whose "regions" hold `country` gives that scene its interval and groups.
std::optional<AdCfg> ParseAdCfg(std::string_view text, std::string_view country);

}  // namespace Ad
