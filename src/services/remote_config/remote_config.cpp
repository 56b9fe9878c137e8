/*
 * Fetches texts by HTTP and looks them up by key. Fetch only starts the request; the reply is
 * taken in by the first LastFetch or IsFetching call after it is done, so a caller has to keep
 * asking. New values wait in fetched_ until ActivateFetched copies them.
 */
#include "services/remote_config/remote_config.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "engine/tasks/clock.h"
#include "services/service_settings.h"

using namespace engine;

namespace services {
namespace {

constexpr int kTooManyRequests = 429;
constexpr std::chrono::minutes kThrottleTime{1};

}  // namespace

std::optional<RemoteValues> ParseRemoteValues(std::string_view reply) {
  const auto json = nlohmann::json::parse(reply, nullptr, /*allow_exceptions=*/false);
  if (!json.is_object()) return std::nullopt;
  RemoteValues values;
  for (const auto& [key, value] : json.items()) {
    // Other types are skipped: {"a":"1","b":2} yields only "a".
    if (value.is_string()) values.emplace(key, value.get<std::string>());
  }
  return values;
}

void RemoteConfig::Fetch() {
  // During the minute after a 429 reply this leaves the last result standing, so LastFetch still
  // reports Throttled.
  if (Clock::Wall() < lastFetch_.throttledUntil) return;
  const std::string& url = Settings().remoteConfigUrl;
  request_ = url.empty() ? nullptr : Http::Get(url);
  lastFetch_ = {request_ ? FetchInfo::Status::Pending : FetchInfo::Status::Success};
}

FetchInfo RemoteConfig::LastFetch() {
  // The exchange empties request_, so a reply is taken only once.
  if (request_ && request_->IsDone()) lastFetch_ = TakeReply(*std::exchange(request_, nullptr));
  return lastFetch_;
}

FetchInfo RemoteConfig::TakeReply(const HttpRequest& reply) {
  if (reply.Status() == kTooManyRequests) {
    return {FetchInfo::Status::Failure, FetchInfo::Reason::Throttled, Clock::Wall() + kThrottleTime};
  }
  std::optional<RemoteValues> values = reply.Error().empty() ? ParseRemoteValues(reply.Text()) : std::nullopt;
  // A failed fetch leaves the values fetched earlier untouched.
  if (!values) return {FetchInfo::Status::Failure, FetchInfo::Reason::Error};
  fetched_ = std::move(*values);
  return {FetchInfo::Status::Success};
}

std::string RemoteConfig::GetText(std::string_view key) const {
  for (const RemoteValues* values : {&active_, &defaults_}) {
    if (const auto found = values->find(key); found != values->end()) return found->second;
  }
  return {};
}

}  // namespace services
