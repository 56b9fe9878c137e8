/*
 * Fetches web pages with one thread for each request. Send starts Fetch, which runs a Transfer to
 * its end and passes body, error and status to the request's Finish, also after a failure. A
 * Transfer drives a single easy handle through a multi handle of its own. Destroying a job asks
 * its thread to stop, which wakes the wait in Run, and then joins it.
 */
#include "host/network/curl_client.h"

#include <curl/curl.h>

#include <stop_token>
#include <string>

namespace host {
namespace {

using namespace engine;

constexpr char kProtocols[] = "http,https";
constexpr long kMostRedirects = 5;
constexpr int kLongestPollMilliseconds = 1000;

// One GET. It runs through curl's multi interface, whose wait can be broken off from another thread.
class Transfer {
 public:
  Transfer(const std::string& url, HttpLimits limits) : mostBytes_(limits.replyBytes) {
    Set(CURLOPT_URL, url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, kProtocols);
    // Redirects are checked against a list of their own, so the same limit is set twice.
    Set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    Set(CURLOPT_FOLLOWLOCATION, 1L);
    Set(CURLOPT_MAXREDIRS, kMostRedirects);
    // Makes a status of 400 or above an error; the body is then dropped, but Status still gives
    // the code.
    Set(CURLOPT_FAILONERROR, 1L);
    Set(CURLOPT_TIMEOUT_MS, static_cast<long>(limits.timeout.count()));
    // Keeps curl from using signals for timeouts, which does not go with several threads.
    Set(CURLOPT_NOSIGNAL, 1L);
    // Leaves a slow name lookup behind instead of waiting for it.
    Set(CURLOPT_QUICK_EXIT, 1L);
    Set(CURLOPT_WRITEFUNCTION, &Transfer::Receive);
    Set(CURLOPT_WRITEDATA, this);
    curl_multi_add_handle(multi_.get(), easy_.get());
  }
  // The handles have to be parted before either is cleaned up.
  ~Transfer() { curl_multi_remove_handle(multi_.get(), easy_.get()); }

  // Gives what went wrong, or the empty text.
  std::string Run(std::stop_token stop) {
    // A wake-up that comes before the poll makes the next poll return at once, so a stop just
    // after the loop's check is not lost.
    const std::stop_callback wakeOnStop(stop, [this] { curl_multi_wakeup(multi_.get()); });
    while (!stop.stop_requested()) {
      int count = 0;
      if (const CURLMcode failure = curl_multi_perform(multi_.get(), &count)) return curl_multi_strerror(failure);
      if (const CURLMsg* end = curl_multi_info_read(multi_.get(), &count)) return Describe(end->data.result);
      curl_multi_poll(multi_.get(), nullptr, 0, kLongestPollMilliseconds, nullptr);
    }
    return "the request was broken off";
  }

  const std::string& Body() const { return body_; }

  int Status() const {
    long status = 0;
    curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);
    return static_cast<int>(status);
  }

 private:
  template <class Value>
  void Set(CURLoption option, Value value) {
    curl_easy_setopt(easy_.get(), option, value);
  }

  static size_t Receive(char* bytes, size_t /*one*/, size_t count, void* self) {
    Transfer& transfer = *static_cast<Transfer*>(self);
    // With a limit of 100 and 90 bytes held, 20 more are refused whole. Curl then ends with the
    // write error that Describe words as too large.
    if (transfer.body_.size() + count > transfer.mostBytes_) return CURL_WRITEFUNC_ERROR;
    transfer.body_.append(bytes, count);
    return count;
  }

  static std::string Describe(CURLcode result) {
    if (result == CURLE_OK) return {};
    return result == CURLE_WRITE_ERROR ? "the reply is too large" : curl_easy_strerror(result);
  }

  std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi_{curl_multi_init(), curl_multi_cleanup};
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy_{curl_easy_init(), curl_easy_cleanup};
  size_t mostBytes_;
  std::string body_;
};

void Fetch(std::stop_token stop, std::shared_ptr<HttpRequest> request, HttpLimits limits) {
  // A static local is initialised once even if several threads arrive together, and before any
  // handle is made.
  [[maybe_unused]] static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
  Transfer transfer(request->Url(), limits);
  const std::string error = transfer.Run(std::move(stop));
  request->Finish(error.empty() ? transfer.Body() : std::string(), error, transfer.Status());
}

}  // namespace

void CurlClient::Send(std::shared_ptr<HttpRequest> request) {
  // Erasing a job joins its thread, so only finished requests are cleared; another would be broken
  // off.
  jobs_.remove_if([](const Job& job) { return job.request->IsDone(); });
  jobs_.push_back({request, std::jthread(Fetch, request, limits_)});
}

}  // namespace host
