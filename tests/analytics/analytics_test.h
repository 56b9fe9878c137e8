#pragma once

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "host/network/curl_client.h"
#include "host/store/sqlite_store.h"
#include "services/service_settings.h"
#include "support/engine_test.h"

// A web server on loopback that gives one reply to every request.
class LoopbackServer {
 public:
  struct Reply {
    int status = 200;
    std::string body;
  };

  LoopbackServer();
  ~LoopbackServer();

  const std::string& Url() const { return url_; }

  void Answer(Reply reply);
  // Requests hang until the next Answer.
  void FallSilent();

  // The path and query of each request so far, as they were sent.
  std::vector<std::string> Requests();

 private:
  httplib::Server server_;
  std::string url_;
  std::mutex mutex_;
  std::condition_variable hasReply_;
  std::optional<Reply> reply_;
  std::vector<std::string> requests_;
  std::jthread thread_;
};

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
