#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/device/http.h"

namespace services {

using RemoteValues = std::map<std::string, std::string, std::less<>>;

// The text members of a JSON object. Nothing when the reply is no such object.
std::optional<RemoteValues> ParseRemoteValues(std::string_view reply);

// How the last fetch stands.
struct FetchInfo {
  enum class Status { Success, Failure, Pending };
  enum class Reason { None, Throttled, Error };

  Status status = Status::Pending;
  Reason reason = Reason::None;
  std::chrono::system_clock::time_point throttledUntil;
};

// Values that tune the game from a server. A fetch always asks the server, and what it brings counts only once it is
// activated. With no address set, a fetch succeeds at once and brings nothing.
class RemoteConfig {
 public:
  void Fetch();
  FetchInfo LastFetch();
  bool IsFetching() { return LastFetch().status == FetchInfo::Status::Pending; }

  void ActivateFetched() { active_ = fetched_; }
  void SetDefaults(RemoteValues defaults) { defaults_ = std::move(defaults); }

  // The active value, else the default, else an empty text.
  std::string GetText(std::string_view key) const;

 private:
  FetchInfo TakeReply(const engine::HttpRequest& reply);

  std::shared_ptr<const engine::HttpRequest> request_;
  FetchInfo lastFetch_;
  RemoteValues defaults_, fetched_, active_;
};

}  // namespace services
