#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "host/network/curl_client.h"
#include "host/store/sqlite_store.h"
#include "services/service_settings.h"
#include "support/engine_test.h"
#include "support/loopback_server.h"

// The engine on the real store and the real web client, with a data folder of its own.
class AnalyticsTest : public EngineTest {
 protected:
  void Configure(engine::Platform& platform) override;

  // Begins a new run whose scene holds the analytics entry point. No frame has run yet.
  void Launch(std::string appId = {});
  // Runs frames until the services have answered and no request is open.
  void Settle();

  // The journal's lines since the last call, each as "service name params".
  std::vector<std::string> NewEvents();

  services::ServiceSettings& settings = services::Settings();
  TemporaryFolder data;
  engine::DeviceProfile device;
  std::chrono::system_clock::time_point now = std::chrono::system_clock::now();
  bool isReachable = true;

 private:
  host::SqliteStore store_{data / "prefs.sqlite"};
  host::CurlClient client_;
};
