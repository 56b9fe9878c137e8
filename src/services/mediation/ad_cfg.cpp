/*
 * Turns the configuration's JSON text into an AdCfg. ParseAdCfg parses the text once and passes
 * the entries of the three lists to a reader for each kind; the country matters to the scenes
 * alone. The readers catch nothing: a value of the wrong type throws from the JSON library and
 * travels up to ParseAdCfg, which then gives up the whole configuration. A missing key only yields
 * its default.
 */
#include "services/mediation/ad_cfg.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>

#include "engine/core/text.h"

namespace Ad {
namespace {

using Json = nlohmann::json;

// In the order of the enumerators, of which NONE is the last.
constexpr auto kChannelNames =
    std::to_array<std::string_view>({"google", "facebook", "vendraads", "adcolony", "mintegral", "chartboost",
                                     "baiduad", "wmad", "applovin", "promo", "ttads", "mopub", "none"});
constexpr auto kFormatNames = std::to_array<std::string_view>(
    {"banner", "interstitial", "video", "native", "native_interstitial", "cross_promo", "none"});

// A position in the table is the enumerator's value, so both must keep the same order. "Google"
// becomes "google", place 0, hence GOOGLE; a name that is not in the table gives NONE.
template <class Enum>
Enum Named(const auto& names, std::string_view name) {
  const auto found = std::ranges::find(names, engine::ToLower(name));
  return found == names.end() ? Enum::NONE : static_cast<Enum>(found - names.begin());
}

// Returns a reference without copying, so the empty list is static to outlive the call. A key that
// is there but holds no array throws.
const Json::array_t& ListAt(const Json& object, const char* key) {
  static const Json::array_t kNone;
  return object.contains(key) ? object[key].get_ref<const Json::array_t&>() : kNone;
}

// The text under `member` of each object in the list.
std::vector<std::string> CodesIn(const Json::array_t& list, const char* member) {
  std::vector<std::string> codes;
  for (const Json& entry : list) codes.push_back(entry.value(member, ""));
  return codes;
}

// The first match wins. Only the region is put in upper case here, so `country` must come that
// way: "us" in the list matches "US".
const Json& VariantFor(const Json& scene, std::string_view country) {
  for (const Json& variant : ListAt(scene, "countries")) {
    for (const Json& region : ListAt(variant, "regions")) {
      if (engine::ToUpper(region.get<std::string>()) == country) return variant;
    }
  }
  return scene;
}

SceneCfg ReadScene(const Json& scene, std::string_view country) {
  // A variant stands in for the scene's interval and groups together: one that lacks "interval"
  // gets 0, not the scene's own.
  const Json& variant = VariantFor(scene, country);
  return {scene.value("name", ""), variant.value("interval", 0.0), CodesIn(ListAt(variant, "groups"), "group")};
}

GroupCfg ReadGroup(const Json& group) {
  return {group.value("code", ""), group.value("cooldown", 0.0), CodesIn(ListAt(group, "units"), "unit")};
}

AdUnitRawData ReadUnit(const Json& unit) {
  return {.code = unit.value("code", ""),
          .unit = unit.value("unit", ""),
          .reqcd = unit.value("reqcd", 0.0),
          .adChannel = Named<AD_CHANNEL>(kChannelNames, unit.value("platform", "")),
          .adType = Named<AD_TYPE>(kFormatNames, unit.value("format", ""))};
}

}  // namespace

std::string_view ChannelName(AD_CHANNEL channel) { return kChannelNames.at(static_cast<size_t>(channel)); }

std::optional<AdCfg> ParseAdCfg(std::string_view text, std::string_view country) {
  try {
    const Json json = Json::parse(text);
    AdCfg cfg{.vendraApp = json.value("vendraApp", ""),
              .ttadApp = json.value("ttadApp", ""),
              .unitStandLoadSec = json.value("unitStandLoadSec", 0.0),
              .fbBannerAutoRefreshSec = json.value("fbBannerAutoRefreshSec", 0.0f)};
    for (const Json& scene : ListAt(json, "scenes")) cfg.scenes.push_back(ReadScene(scene, country));
    for (const Json& group : ListAt(json, "groups")) cfg.groups.push_back(ReadGroup(group));
    for (const Json& unit : ListAt(json, "units")) cfg.units.push_back(ReadUnit(unit));
    return cfg;
  } catch (const Json::exception&) {
    return std::nullopt;
  }
}

}  // namespace Ad
