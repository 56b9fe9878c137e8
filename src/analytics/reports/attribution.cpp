// Which campaign brought the player, from the tracker's reply or from the link that led to the game.

#include <fmt/ranges.h>

#include <algorithm>
#include <span>
#include <vector>

#include "analytics/events/firebase_manager.h"
#include "analytics/statistics_controller.h"
#include "data/record/json.h"
#include "engine/core/text.h"
#include "engine/device/preferences.h"
#include "services/attribution/attribution_tracker.h"
#include "services/mediation/debug_utils.h"

using namespace engine;

namespace {

// One part of an attribution under the three names it goes by.
struct AnswerPart {
  std::string key;  // In an answer, in the preferences and in the event.
  std::string userProperty;
  std::string trackerMember;
};

// The tracker's "network", for example, is stored as "source" and becomes the user property
// utm_source.
const AnswerPart kAnswerParts[] = {
    {"campaign", "utm_campaign", "campaign"},
    {"source", "utm_source", "network"},
    {"medium", "utm_medium", "tracker_id"},
};

// Shortens only the reported copy; the whole reply is parsed.
constexpr int kLongestReportedReply = 99;

// May return fewer than three parts; Attribution then ignores the answer.
NetworkUtils::Query AnswerIn(const record::ReadJson& attribution) {
  NetworkUtils::Query answer;
  for (const AnswerPart& part : kAnswerParts) {
    const auto member = attribution.find(part.trackerMember);
    if (member == attribution.end() || member->is_null() || member->is_structured()) continue;
    // A string is taken without its quotes, which dump would keep. A number or a truth value
    // becomes its JSON text, such as 7 or true.
    answer[part.key] = member->is_string() ? member->get<std::string>() : member->dump();
  }
  return answer;
}

void OnTrackerReply(const std::string& reply) {
  DebugUtils::DebugLog("Kochava-response:" + reply);
  if (reply.empty()) return;
  StatisticsController::LogEventWithParam("Kochava-res", {{"res", FirstCharacters(reply, kLongestReportedReply)}});

  const record::ReadJson json = record::FromText(reply);
  const auto attribution = json.find("attribution");
  if (attribution != json.end() && attribution->is_object()) StatisticsController::Attribution(AnswerIn(*attribution));
}

// The first character that cannot belong to a scheme must be the colon. Digits and signs sort
// below 'a', so the last test demands a letter at the start.
bool StartsWithScheme(std::string_view url) {
  const std::string lower = ToLower(url);
  const std::size_t end = lower.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789+-.");
  return end != std::string::npos && lower[end] == ':' && lower[0] >= 'a';
}

// Empty when the address has none or is not absolute.
std::string_view QueryOf(std::string_view url) {
  url = Trim(url.substr(0, url.find('#')));
  const std::size_t start = url.find_first_not_of('?', url.find('?'));
  return StartsWithScheme(url) && start != std::string_view::npos ? url.substr(start) : "";
}

}  // namespace

void StatisticsController::InitKochava() {
  services::AttributionTracker{.retrievesAttribution = true, .onAttribution = OnTrackerReply}.Start();
}

// The source is always "fb", whatever the link says, while "cpc" is only used when the link names
// no medium. utm_campaign wins over campaign; with neither of them, Attribution drops the link.
void StatisticsController::ParseFBDeepLink(std::string_view url) {
  if (url.empty()) return;
  NetworkUtils::Query querys = NetworkUtils::ParseQueryParameters(url);
  querys["source"] = "fb";
  querys.emplace("medium", "cpc");
  if (querys.contains("utm_campaign")) querys["campaign"] = querys["utm_campaign"];
  Attribution(querys);
}

// All or nothing: the answer must hold all three parts and none may be stored yet. The first
// complete answer, from tracker or link, therefore stays for good, and an incomplete one leaves
// the way open for a later one.
void StatisticsController::Attribution(const NetworkUtils::Query& querys) {
  const auto isNew = [&](const AnswerPart& part) { return querys.contains(part.key) && !Preferences::Has(part.key); };
  if (!std::ranges::all_of(kAnswerParts, isNew)) return;

  services::EventParams confirmation;
  for (const AnswerPart& part : kAnswerParts) {
    const std::string& value = querys.at(part.key);
    Preferences::SetString(part.key, value);
    FirebaseManager::SetUserProperty(part.userProperty, value);
    confirmation.Add(part.key, value);
  }
  confirmation.Add("delay", static_cast<float>(Clock::RealNow()));
  FirebaseManager::LogEvent("custom_attribution_confirm", confirmation);
}

NetworkUtils::Query NetworkUtils::ParseQueryParameters(std::string_view url) {
  Query query;
  // A semicolon separates pairs just as '&' does.
  for (const std::string& part : Split(ReplaceAll(QueryOf(url), ";", "&"), '&')) {
    std::vector<std::string> pieces = Split(part, '=');
    // Drops empty pieces, so repeated equals signs shrink to one: "b=c==d" becomes b with the
    // value "c=d".
    std::erase(pieces, "");
    if (pieces.empty()) continue;

    const std::string value = fmt::to_string(fmt::join(std::span(pieces).subspan(1), "="));
    const auto [pair, isFirst] = query.emplace(pieces.front(), value);
    // A repeated name collects its values: "a=1&a=2" gives a the value "1,2".
    if (!isFirst) pair->second += ',' + value;
  }
  return query;
}
