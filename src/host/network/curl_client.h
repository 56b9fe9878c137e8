#pragma once

#include <chrono>
#include <list>
#include <memory>
#include <thread>

#include "engine/device/http.h"

namespace host {

struct HttpLimits {
  std::chrono::milliseconds timeout = std::chrono::seconds(10);
  size_t replyBytes = 1 << 20;
};

// Web requests through libcurl, each on a thread of its own: http and https only, with certificates verified.
// Destroying the client breaks off its requests at once.
class CurlClient : public engine::HttpClient {
 public:
  explicit CurlClient(HttpLimits limits = {}) : limits_(limits) {}

  void Send(std::shared_ptr<engine::HttpRequest> request) override;

 private:
  struct Job {
    std::shared_ptr<engine::HttpRequest> request;
    std::jthread thread;
  };

  HttpLimits limits_;
  std::list<Job> jobs_;
};

}  // namespace host
