/*
 * Builds the settings of a run in layers, each laid over the one before: the struct's defaults, a
 * JSON file, then the overrides. One table drives it: a row ties a key to the reader and the
 * member that it fills, and to the words for help and errors. File values and overrides both reach
 * Apply as text, so they obey the same rules, and a refusal throws with its source named.
 */
#include "app/settings.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "app/setting_values.h"
#include "engine/core/files.h"
#include "engine/core/text.h"

namespace app {
namespace {

using engine::DeviceKind;

struct Key {
  // These are views, so the text behind them must outlive the table: the literals do, and so does
  // the static string behind ScreenSizes().
  std::string_view name;
  // The values that the key takes, in words.
  std::string_view values;
  std::string_view meaning;
  // A plain pointer is enough, because Into takes the member and the reader as template arguments
  // and needs no state.
  bool (*apply)(Settings& settings, std::string_view text);
};

// Stores in a member what a reader of setting_values.h makes of the text; false when it makes nothing of it.
template <auto Member, auto Reader>
bool Into(Settings& settings, std::string_view text) {
  const auto value = Reader(text);
  // A refused text leaves the member as it was.
  if (value) settings.*Member = *value;
  return value.has_value();
}

std::optional<DeviceKind> ReadDevice(std::string_view text) {
  return ReadChoice<DeviceKind>(text, {{"android", DeviceKind::Android}, {"desktop", DeviceKind::Desktop}});
}

std::optional<AdFill> ReadAdFill(std::string_view text) {
  return ReadChoice<AdFill>(text, {{"on", AdFill::On}, {"off", AdFill::Off}, {"fail", AdFill::Fail}});
}

constexpr std::string_view kWebAddress = "an http or https address";

// clang-format off
const Key kKeys[] = {
    {"device", "android or desktop", "what the host reports itself as; a desktop has no ads",
     Into<&Settings::device, ReadDevice>},
    {"screen", ScreenSizes(), "the screen that the game sees",
     Into<&Settings::screen, ReadScreenSize>},
    {"language", "a locale such as th or pt_BR", "the device's language and country",
     Into<&Settings::language, ReadLocale>},
    {"seed", "a whole number", "the seed of the random source",
     Into<&Settings::seed, engine::ParseNumber<std::uint64_t>>},
    {"log", "on or off", "writes the developer's log to stderr",
     Into<&Settings::keepsLog, ReadSwitch>},
    {"ads.fill", "on, off or fail", "whether the networks have ads, and whether those fail when shown",
     Into<&Settings::adFill, ReadAdFill>},
    {"ads.app_key", "a text", "names the game at the mediation service of the Java side",
     Into<&Settings::adAppKey, ReadText>},
    {"remote_config.url", kWebAddress, "answers a JSON object of text values",
     Into<&Settings::remoteConfigUrl, ReadWebAddress>},
    {"tracker.url", kWebAddress, "takes the first-open report",
     Into<&Settings::trackerUrl, ReadWebAddress>},
    {"tracker.app_id", "a text", "names the game in that report",
     Into<&Settings::trackerAppId, ReadText>},
    {"probe.url", kWebAddress, "any page that shows whether the web can be reached",
     Into<&Settings::probeUrl, ReadWebAddress>},
    {"ads.tracking", "on or off", "whether the advertising identifier may be used",
     Into<&Settings::adTracking, ReadSwitch>},
    {"app_link", "an address", "the link that opened the game",
     Into<&Settings::appLink, ReadText>},
    {"app_link.deferred", "an address", "the link that led to the game's installation",
     Into<&Settings::deferredAppLink, ReadText>},
    {"attribution.reply", "a text", "what the attribution tracker answers",
     Into<&Settings::attributionReply, ReadText>},
    {"store.host", "a host name", "has the game's store page",
     Into<&Settings::storeHost, ReadHostName>},
    {"feedback.address", "a mail address", "takes the players' feedback",
     Into<&Settings::feedbackAddress, ReadMailAddress>},
};
// clang-format on

void Apply(Settings& settings, std::string_view name, std::string_view value, std::string_view source) {
  // The match is exact, case included.
  const Key* key = std::ranges::find(kKeys, name, &Key::name);
  if (key == std::end(kKeys)) throw std::runtime_error(fmt::format("{}: there is no setting {:?}", source, name));
  if (!key->apply(settings, value)) {
    throw std::runtime_error(fmt::format("{}: {} takes {}, not {:?}", source, name, key->values, value));
  }
}

void ApplyFile(Settings& settings, const std::filesystem::path& file) {
  const std::optional<std::string> text = engine::ReadFile(file);
  if (!text) throw std::runtime_error(fmt::format("cannot read {}", file.string()));
  // The last argument turns exceptions off: malformed text gives a discarded value, which is not
  // an object and so fails the next check with the same message as a list would.
  const auto object = nlohmann::json::parse(*text, nullptr, false);
  if (!object.is_object()) throw std::runtime_error(fmt::format("{} is not a JSON object", file.string()));
  for (const auto& [name, value] : object.items()) {
    // The dots in names such as "ads.fill" are part of one flat key; a nested object is refused
    // here, as are arrays and null.
    if (value.is_structured() || value.is_null()) {
      throw std::runtime_error(fmt::format("{}: {:?} is neither a text nor a number", file.string(), name));
    }
    // Text is passed on without its JSON quotes, while dump() spells out the rest: the number 7
    // becomes "7" and the boolean true becomes "true", which ReadSwitch takes.
    Apply(settings, name, value.is_string() ? value.get<std::string>() : value.dump(), file.string());
  }
}

void ApplyOverride(Settings& settings, std::string_view assignment) {
  // The first sign splits, so a value may hold more of them: "app_link=a=b" sets app_link to
  // "a=b". With nothing after the sign the value is empty, and the key's reader decides whether to
  // take it.
  const size_t sign = assignment.find('=');
  if (sign == assignment.npos) throw std::runtime_error(fmt::format("--set takes KEY=VALUE, not {:?}", assignment));
  Apply(settings, assignment.substr(0, sign), assignment.substr(sign + 1), "--set");
}

}  // namespace

Settings Settings::Read(const std::filesystem::path& file, std::span<const std::string> overrides) {
  Settings settings;
  // The file may be absent, which leaves the defaults; one that exists but cannot be read throws.
  if (std::filesystem::exists(file)) ApplyFile(settings, file);
  // Applied in order, so the last one wins when a key is repeated.
  for (const std::string& assignment : overrides) ApplyOverride(settings, assignment);
  return settings;
}

std::string Settings::Help() {
  std::string help = "Settings:";
  // The name is padded to 20 columns so that the descriptions line up.
  for (const Key& key : kKeys) help += fmt::format("\n  {:<20}{}: {}", key.name, key.values, key.meaning);
  return help;
}

}  // namespace app
