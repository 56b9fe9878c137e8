// Fetching the remote values at start-up, and putting them in force.

#include <fmt/chrono.h>

#include "analytics/remote_config/tuning_changes.h"
#include "analytics/sdk_manager_test.h"
#include "data/saves/date_manager.h"
#include "engine/core/log.h"
#include "engine/device/device.h"
#include "engine/tasks/clock.h"

using namespace engine;
using services::FetchInfo;

namespace {

// Shorter than start-up's own wait, so that the tuning never changes after the records have been loaded.
constexpr float kLongestFetch = 1.5f;

}  // namespace

// Returns at once; the fetch goes on over the following frames. Off Android nothing is fetched and
// getConfig is left as it was.
void SDKManagerTest::GetConfig() {
  if (Device::IsAndroid()) StartTask("FetchSync", FetchSync());
}

Task SDKManagerTest::FetchSync() {
  getConfig = false;
  remote_.Fetch();
  float remaining = kLongestFetch;
  // At least one frame passes before the state is checked. With frames of 0.5 s, `remaining` goes
  // 1.0, 0.5, 0, -0.5, and the wait ends after the fourth frame.
  do {
    remaining -= Clock::Delta();
    co_await NextFrame();
  } while (remote_.IsFetching() && remaining >= 0);

  // The task ends after this look, so values that arrive later are not put in force by it. In
  // every case but success getConfig stays false.
  const FetchInfo fetch = remote_.LastFetch();
  if (fetch.status == FetchInfo::Status::Success) {
    UseFetchedValues();
  } else if (fetch.status == FetchInfo::Status::Pending) {
    Log::Error("Latest Fetch call still pending.");
  } else if (fetch.reason == FetchInfo::Reason::Throttled) {
    Log::Error("Fetch throttled until {}", std::chrono::floor<std::chrono::seconds>(fetch.throttledUntil));
  } else if (fetch.reason == FetchInfo::Reason::Error) {
    Log::Error("Fetch failed for unknown reason");
  }
}

void SDKManagerTest::UseFetchedValues() {
  // Must come before the reads below, which are meant to see the new values.
  remote_.ActivateFetched();
  mapinfo = remote_.GetText("AdLevel");
  if (mapinfo.empty()) mapinfo = kDefaultGroup;
  // Set before the tuning is applied, so it is true even when the fetched values hold no tuning
  // text.
  getConfig = true;
  GetRemoteConfige();
}

void SDKManagerTest::GetRemoteConfige() {
  Log::Error("获取到网络配置");
  ApplyTuning("gobalData");
}

bool SDKManagerTest::GetTestRemoteConfige() {
  Log::Error("获取到测试的网络配置");
  return ApplyTuning("gobalDataTest");
}

// Returns false only when there is no text under the key. A text whose items are all skipped still
// counts as applied.
bool SDKManagerTest::ApplyTuning(std::string_view key) {
  const std::string changes = remote_.GetText(key);
  if (changes.empty()) return false;

  DateManager& records = DateManager::Instance();
  records.GetRemoteConfige();
  // Changes the record in place, so globalDate must be set by now.
  ApplyTuningChanges(changes, *records.globalDate);
  records.SetToExclDate(true);
  return true;
}

void SDKManagerTest::SetRemoteConfigDefaults() {
  remote_.SetDefaults({{"propertyname_string", "default local string"},
                       {"propertyname_int", "1"},
                       {"propertyname_float", "1.0"},
                       {"propertyname_bool", "false"}});
}
