#pragma once

#include <httplib.h>

#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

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
