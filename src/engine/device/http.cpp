/*
 * Starts GET requests and keeps a list of those under way. Get finishes a request itself when it
 * lacks an address or a client; otherwise the client finishes it later. Done entries are dropped
 * at the next send or count.
 */
#include "engine/device/http.h"

#include <vector>

#include "engine/device/platform.h"

namespace engine {
namespace {

std::vector<std::shared_ptr<const HttpRequest>> sent;

void ForgetDone() { std::erase_if(sent, std::mem_fn(&HttpRequest::IsDone)); }

}  // namespace

void HttpRequest::Finish(std::string text, std::string error, int status) {
  status_ = status;
  text_ = std::move(text);
  error_ = std::move(error);
  // Must come last: this atomic store publishes the other fields to a thread that sees IsDone.
  isDone_ = true;
}

std::shared_ptr<const HttpRequest> Http::Get(std::string url) {
  const auto request = std::make_shared<HttpRequest>(std::move(url));
  HttpClient* client = Platform::Current().http;
  if (request->Url().empty()) {
    request->Finish({}, "no address");
  } else if (!client) {
    request->Finish({}, "no network");
  } else {
    ForgetDone();
    sent.push_back(request);
    client->Send(request);
  }
  return request;
}

int Http::OpenRequests() {
  ForgetDone();
  return static_cast<int>(sent.size());
}

}  // namespace engine
