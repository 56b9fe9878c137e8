/*
 * Sends real requests through the curl client to a server on this machine, which listens on a
 * thread of its own for the length of a test. Its paths each stand for one way a reply can go: a
 * body, a redirect, too much data, or silence. Tests that need other limits put a new client in
 * place of the old one.
 */
#include "engine/device/http.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <future>
#include <thread>

#include "host/network/curl_client.h"
#include "support/engine_test.h"

namespace {

using namespace engine;
using namespace std::literals;

class HttpTest : public EngineTest {
 protected:
  using Request = const httplib::Request&;
  using Response = httplib::Response&;

  HttpTest() {
    server_.Get("/echo", [](Request in, Response out) { out.body = in.get_param_value("say"); });
    server_.Get("/moved", [](Request, Response out) { out.set_redirect("/echo?say=there"); });
    server_.Get("/to-file", [](Request, Response out) { out.set_redirect("file:///etc/passwd"); });
    // One byte more than the client accepts by default.
    server_.Get("/large", [](Request, Response out) { out.body.assign(host::HttpLimits().replyBytes + 1, 'x'); });
    server_.Get("/silent", [end = testEnd_.get_future().share()](Request, Response) { end.wait(); });
    base = fmt::format("http://127.0.0.1:{}", server_.bind_to_any_port("127.0.0.1"));
    listener_ = std::jthread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::yield();
    // A proxy set in the environment must not come between the client and the local server.
    setenv("no_proxy", "*", true);
  }
  ~HttpTest() override {
    // Releases handlers that still wait in "/silent"; the server could not finish while one of
    // them is blocked.
    testEnd_.set_value();
    server_.stop();
  }

  void Configure(Platform& platform) override { platform.http = &*client; }

  static std::shared_ptr<const HttpRequest> Fetch(std::string url) {
    // Returns once no request is open at all, so the result is complete, though other requests are
    // waited for as well.
    const auto request = Http::Get(std::move(url));
    while (Http::OpenRequests() > 0) std::this_thread::sleep_for(1ms);
    return request;
  }

  std::optional<host::CurlClient> client{std::in_place};
  std::string base;

 private:
  std::promise<void> testEnd_;
  httplib::Server server_;
  // Declared after the server, so it is destroyed, and thereby joined, while the server still
  // exists.
  std::jthread listener_;
};

TEST_F(HttpTest, GivesTheBodyAlsoAfterARedirect) {
  const auto request = Fetch(base + "/echo?say=a%20b");
  EXPECT_EQ(request->Error(), "");
  EXPECT_EQ(request->Text(), "a b");
  EXPECT_EQ(Fetch(base + "/moved")->Text(), "there");
}

TEST_F(HttpTest, FailuresGiveAnErrorAndNoText) {
  for (const std::string& url : {base + "/missing", base + "/large", base + "/to-file", "file:///etc/passwd"s,
                                 "http://127.0.0.1:1/"s, "http://"s, ""s}) {
    const auto request = Fetch(url);
    EXPECT_NE(request->Error(), "") << url;
    EXPECT_EQ(request->Text(), "") << url;
  }
}

TEST_F(HttpTest, SilentServerTimesOut) {
  // The new client lives in the same optional, so the pointer that the platform got in Configure
  // still leads to it.
  client.emplace(host::HttpLimits{.timeout = 50ms});
  EXPECT_THAT(Fetch(base + "/silent")->Error(), testing::HasSubstr("Timeout"));
}

TEST_F(HttpTest, SilentServerHoldsUpNeitherFramesNorTheEnd) {
  client.emplace(host::HttpLimits{.timeout = 24h});
  const auto request = Http::Get(base + "/silent");
  RunFrames(3);
  EXPECT_EQ(Http::OpenRequests(), 1);
  // With a day's timeout only the end of the client can finish the request. It must do so with an
  // error, and leave none open.
  client.reset();
  EXPECT_NE(request->Error(), "");
  EXPECT_EQ(Http::OpenRequests(), 0);
}

}  // namespace
