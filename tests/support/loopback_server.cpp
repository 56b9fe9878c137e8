/*
 * Answers GET requests on a free loopback port from a thread of its own, holding each until there
 * is a reply. One mutex guards the reply and the list of requests.
 */
#include "support/loopback_server.h"

#include <fmt/format.h>

#include <cstdlib>

LoopbackServer::LoopbackServer() : url_(fmt::format("http://127.0.0.1:{}", server_.bind_to_any_port("127.0.0.1"))) {
  server_.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
    std::unique_lock lock(mutex_);
    requests_.push_back(request.target);
    // Waiting releases the mutex, so Answer and Requests still get through while a request hangs.
    hasReply_.wait(lock, [this] { return reply_.has_value(); });
    response.status = reply_->status;
    response.body = reply_->body;
  });
  thread_ = std::jthread([this] { server_.listen_after_bind(); });
  while (!server_.is_running()) std::this_thread::yield();
  setenv("no_proxy", "*", true);
}

LoopbackServer::~LoopbackServer() {
  // Releases handlers that still wait for a reply, which would otherwise keep the server's thread
  // from ending.
  Answer({});
  server_.stop();
}

void LoopbackServer::Answer(Reply reply) {
  const std::scoped_lock lock(mutex_);
  reply_ = std::move(reply);
  hasReply_.notify_all();
}

void LoopbackServer::FallSilent() {
  const std::scoped_lock lock(mutex_);
  reply_.reset();
}

std::vector<std::string> LoopbackServer::Requests() {
  const std::scoped_lock lock(mutex_);
  return requests_;
}
