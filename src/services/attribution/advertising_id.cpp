/*
 * Gives out a random identifier that stays the same between runs because it is stored in a file. A
 * request is refused at once or answered later; the answer reads the file, and draws and stores a
 * new identifier if the content does not fit the pattern.
 */
#include "services/attribution/advertising_id.h"

#include <algorithm>
#include <string_view>

#include "engine/core/files.h"
#include "engine/core/random.h"
#include "engine/device/device.h"
#include "services/answer_later.h"
#include "services/service_settings.h"

using namespace engine;

namespace services {
namespace {

constexpr std::string_view kIdFile = "advertising_id";
constexpr std::string_view kDigits = "0123456789abcdef";
// Each x stands for a digit.
constexpr std::string_view kPattern = "xxxxxxxx-xxxx-4xxx-8xxx-xxxxxxxxxxxx";

// The lengths must match as well, so an empty or cut-off file fails, as do upper-case digits and a
// trailing line break.
bool IsId(std::string_view text) {
  return std::ranges::equal(text, kPattern, [](char found, char expected) {
    return expected == 'x' ? kDigits.find(found) != std::string_view::npos : found == expected;
  });
}

std::string DrawId() {
  std::string id(kPattern);
  for (char& place : id) {
    if (place == 'x') place = kDigits[Random::Index(kDigits.size())];
  }
  return id;
}

// Runs when the answer is due, so the tracking setting is the one of that moment.
AdvertisingId Look() {
  if (!Settings().adTracking) return {.error = "the player has switched it off"};
  const std::filesystem::path file = Settings().dataFolder / kIdFile;
  std::string id = ReadFile(file).value_or("");
  if (!IsId(id)) {
    id = DrawId();
    // An identifier that cannot be stored is not given out, since the next request would draw a
    // different one.
    if (!WriteFile(file, id)) return {.error = "the identifier cannot be kept"};
  }
  return {.id = id, .isTrackingEnabled = true};
}

}  // namespace

bool RequestAdvertisingId(std::function<void(const AdvertisingId&)> onAnswer) {
  if (Device::Profile().kind == DeviceKind::Desktop || Settings().dataFolder.empty()) return false;
  AnswerLater([onAnswer = std::move(onAnswer)] { onAnswer(Look()); });
  return true;
}

}  // namespace services
