// The first-open report: one signed request to the tracking service, repeated at each start until it is accepted.

#include <fmt/ranges.h>

#include <limits>
#include <ranges>
#include <utility>
#include <vector>

#include "analytics/statistics_controller.h"
#include "data/language/iso_language_code.h"
#include "data/record/json_helper.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/device/device.h"
#include "engine/device/http.h"
#include "engine/device/preferences.h"
#include "framework/coroutine_controller.h"
#include "services/attribution/advertising_id.h"
#include "services/service_settings.h"

using namespace engine;
using services::TruthText;

namespace {

// This preference is written only by KeepResult and read only by IsFirstOpenDue. Any value but 1
// means that no report has been accepted yet.
constexpr std::string_view kAcceptedKey = "first_open_logged";
// How many leading characters of the application id become the name of the extra pair in the
// signature.
constexpr int kSigningKeyLength = 5;

struct FirstOpenEventResponse {
  std::optional<int> status;  // 0 means accepted.

  RECORD_FIELDS(status);
};

// `logLine` is kept as a view until the request ends, so it must outlive the request; both callers
// pass a literal. Only an accepted report sets the flag. A failed one leaves it as it was, so the
// next start tries again.
NetworkUtils::Callback KeepResult(std::string_view logLine) {
  return [logLine](bool accepted) {
    Log::Info("{}{}", logLine, TruthText(accepted));
    if (!accepted) return;
    Preferences::SetInt(kAcceptedKey, 1);
    Preferences::Save();
  };
}

}  // namespace

// Also fills `appId`, which both report methods pass on afterwards, so they must call this first.
bool StatisticsController::IsFirstOpenDue() {
  appId = appIdAndroid;
  // An id that equals its own first four characters has at most four. For "abcd" the two are equal
  // and no report is made; "abcde" is cut to "abcd", differs, and goes on. An empty id is too
  // short as well.
  const bool isTooShort = FirstCharacters(appId, kSigningKeyLength - 1) == appId;
  if (isTooShort) {
    Log::Warning("appid not configured!");
    return false;
  }
  return Preferences::GetInt(kAcceptedKey) != 1;
}

void StatisticsController::logFirstOpen() {
  if (!IsFirstOpenDue()) return;
  Log::Info("will log first open");
  NetworkUtils::ReportKRXTFirstOpen(appId, KeepResult("firstopen log result is:"));
}

void StatisticsController::logFirstOpenATT(const std::string& idfa) {
  if (!IsFirstOpenDue()) return;
  Log::Info("will log firstopen(ATT)");
  NetworkUtils::ReportKRXTFirstOpenATT(appId, idfa, KeepResult("firstopen(ATT) log result is :"));
}

void NetworkUtils::ReportKRXTFirstOpen(const std::string& appId, Callback callback) {
  Log::Info("will request adid/idfa async");
  // The id and the callback are captured by copy, since the answer may come after this method has
  // returned and its reference parameters are gone.
  const bool isSupported = services::RequestAdvertisingId([appId, callback](const services::AdvertisingId& answer) {
    if (!answer.isTrackingEnabled) {
      Log::Warning("tracking is not enabled {}", answer.error);
      // Counts as a failed report, so the flag stays unset and a later start asks again.
      return callback(false);
    }
    Log::Info("tracking is enabled {}", answer.id);
    reportKRXTFirstOpenWithParams(appId, answer.id, false, callback);
  });
  Log::Info("ad device id supported :{}", TruthText(isSupported));
}

void NetworkUtils::ReportKRXTFirstOpenATT(const std::string& appId, const std::string& deviceId, Callback callback) {
  Log::Info("report krxt first open att");
  reportKRXTFirstOpenWithParams(appId, deviceId, true, std::move(callback));
}

void NetworkUtils::reportKRXTFirstOpenWithParams(const std::string& appId, const std::string& deviceId, bool appleATT,
                                                 Callback callback) {
  std::string_view tracker = services::Settings().trackerUrl;
  // The path below begins with its own slash, so "host/" and "host" both give
  // "host/tracker/firstopen/". A lone "/" becomes empty and fails like an address that was not
  // set.
  if (tracker.ends_with('/')) tracker.remove_suffix(1);
  if (tracker.empty()) return callback(false);

  const DeviceProfile& device = Device::Profile();
  // The map sorts these pairs by KeyOrder, so the order in which they are written here has no
  // effect on the request or its signature.
  Query query = {
      {"country", ISOLanguageCode::GetCountryCode()},
      {"device_id", deviceId},
      {"device_model", device.model},
      {"os_version", device.systemVersion},
      {"platform", "ANDROID"},
      {"rd", std::to_string(Random::Index(std::numeric_limits<int>::max()))},
      {"version", device.applicationVersion},
  };
  // Added before the query is signed, so the signature covers it too.
  if (appleATT) query["track_type"] = "ATT";

  std::string url = fmt::format("{}/tracker/firstopen/{}?{}", tracker, EscapeUrl(appId),
                                buildSignedFirstOpenEventParam(std::move(query), appId));
  Game::CoroutineController::Instance().StartTask(doTheFirstOpenLogRequest(std::move(url), std::move(callback)));
}

// Both parameters are taken by value because the coroutine lives on over several frames;
// references to the caller's variables would dangle at the first wait.
Task NetworkUtils::doTheFirstOpenLogRequest(std::string url, Callback callback) {
  Log::Info("will request {}", url);
  const auto request = Http::Get(url);
  while (!request->IsDone()) co_await NextFrame();
  // When the request itself has failed, its text is not parsed.
  if (!request->Error().empty()) co_return callback(false);

  const auto response = JsonUtil::JsonHelper::ToObject<FirstOpenEventResponse>(request->Text());
  Log::Info("responeStr is :{}", request->Text());
  // An empty status is not equal to 0, so a reply that lacks the number is refused, as is one that
  // cannot be read.
  callback(response && response->status == 0);
}

std::string NetworkUtils::buildSignedFirstOpenEventParam(Query query, std::string_view appId) {
  // The extra pair goes into a copy, so it is signed but does not reach the query that is sent.
  Query signedPairs = query;
  // For the id "abcdef" and an "rd" of 7 this adds "abcde=7", which sorts ahead of "country". The
  // query must already hold "rd": the index operator would otherwise insert an empty one after the
  // copy was made, and it would be sent without being signed.
  signedPairs.emplace(FirstCharacters(appId, kSigningKeyLength), query["rd"]);
  query["sign"] = Md5Sum(buildParamStr(signedPairs));
  // Must come after the signing, which needs the plain values. The keys are not escaped, so they
  // have to be fit for an address as they stand.
  for (std::string& value : std::views::values(query)) value = EscapeUrl(value);
  return buildParamStr(query);
}

std::string NetworkUtils::buildParamStr(const Query& query) {
  std::vector<std::string> pairs;
  for (const auto& [key, value] : query) pairs.push_back(key + '=' + value);
  return fmt::to_string(fmt::join(pairs, "&"));
}

std::string NetworkUtils::Md5Sum(std::string_view text) { return Md5Hex(text); }

bool NetworkUtils::KeyOrder::operator()(std::string_view a, std::string_view b) const {
  // The lower-case forms decide first, so "a" comes before "B", which a plain comparison would
  // turn round. The original spelling breaks ties, so "Rd" and "rd" remain two separate keys in
  // the map.
  return std::pair(ToLower(a), a) < std::pair(ToLower(b), b);
}
