// Whether the device is really on line, which the events about ads report.

#include "analytics/statistics_controller.h"
#include "engine/device/device.h"
#include "engine/device/http.h"
#include "framework/coroutine_controller.h"
#include "services/service_settings.h"

using namespace engine;

namespace {

constexpr const char* kNotReachable = "notReachable";

}  // namespace

void NetworkUtils::ReportNetState() {
  const auto keepResult = [start = Clock::RealNow()](bool connecting) {
    mState = NetState();
    if (!connecting && mState != kNotReachable) mState = "neterror";
    StatisticsController::LogAdNetstate(*mState, Clock::RealNow() - start);
  };
  Game::CoroutineController::Instance().StartTask(checkInternetConnection(keepResult));
}

Task NetworkUtils::checkInternetConnection(Callback callback) {
  const std::string page = services::Settings().probeUrl;
  if (page.empty()) co_return callback(Device::IsNetworkReachable());

  const auto request = Http::Get(page);
  while (!request->IsDone()) co_await NextFrame();
  callback(request->Error().empty());
}

// The host has no carrier: whatever network it reaches is a local one.
std::string NetworkUtils::NetState() { return Device::IsNetworkReachable() ? "wifi" : kNotReachable; }
