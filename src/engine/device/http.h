#pragma once

#include <atomic>
#include <memory>
#include <string>

namespace engine {

// A GET that is under way. A task waits for it with `co_await Until([request] { return request->IsDone(); })`.
class HttpRequest {
 public:
  explicit HttpRequest(std::string url) : url_(std::move(url)) {}

  const std::string& Url() const { return url_; }
  bool IsDone() const { return isDone_; }

  // The reply's body, and what went wrong, if anything: a status of 400 or more is an error too.
  // Both are empty until the request is done.
  std::string Text() const { return IsDone() ? text_ : std::string(); }
  std::string Error() const { return IsDone() ? error_ : std::string(); }
  // The reply's status code; 0 while there is none.
  int Status() const { return IsDone() ? status_ : 0; }

  // The client's side: once, from any thread.
  void Finish(std::string text, std::string error, int status = 0);

 private:
  std::string url_;
  std::string text_;
  std::string error_;
  int status_ = 0;
  std::atomic<bool> isDone_ = false;
};

// The host's way to the web.
class HttpClient {
 public:
  virtual ~HttpClient() = default;

  // Returns at once, and finishes the request later.
  virtual void Send(std::shared_ptr<HttpRequest> request) = 0;
};

// Web requests, which run off the main thread and never hold up a frame. Main thread only.
class Http {
 public:
  // With an empty address, or on a platform without a client, the request is done at once, with an error.
  static std::shared_ptr<const HttpRequest> Get(std::string url);

  // How many requests are not done yet.
  static int OpenRequests();
};

}  // namespace engine
