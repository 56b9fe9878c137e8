#include "analytics/analytics_test.h"

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>

#include "analytics/statistics_controller.h"
#include "engine/scene/scene_object.h"
#include "services/java/java_side.h"

using namespace engine;

LoopbackServer::LoopbackServer() : url_(fmt::format("http://127.0.0.1:{}", server_.bind_to_any_port("127.0.0.1"))) {
  server_.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
    std::unique_lock lock(mutex_);
    requests_.push_back(request.target);
    hasReply_.wait(lock, [this] { return reply_.has_value(); });
    response.status = reply_->status;
    response.body = reply_->body;
  });
  thread_ = std::jthread([this] { server_.listen_after_bind(); });
  while (!server_.is_running()) std::this_thread::yield();
  setenv("no_proxy", "*", true);
}

LoopbackServer::~LoopbackServer() {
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

void AnalyticsTest::Configure(Platform& platform) {
  settings.dataFolder = data.Path();
  services::RegisterJavaSide();
  platform.device = device;
  platform.wallClock = [this] { return now; };
  platform.isNetworkReachable = [this] { return isReachable; };
  platform.store = &store_;
  platform.http = &client_;
}

void AnalyticsTest::Launch(std::string appId) {
  runner->Quit();
  Restart();
  SceneObject& object = SceneObject::Create("Statistics");
  object.SetActive(false);
  object.Add<StatisticsController>().appIdAndroid = std::move(appId);
  object.SetActive(true);
}

void AnalyticsTest::Settle() {
  for (int frame = 0; frame < 10; ++frame) {
    while (Http::OpenRequests() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    RunFrames();
  }
}

std::vector<std::string> AnalyticsTest::NewEvents() {
  std::vector<std::string> events;
  std::ifstream journal(data / "analytics.jsonl");
  for (std::string line; std::getline(journal, line);) {
    const auto event = nlohmann::ordered_json::parse(line);
    events.push_back(fmt::format("{} {} {}", event.at("service").get<std::string>(),
                                 event.at("name").get<std::string>(), event.at("params").dump()));
  }
  std::filesystem::remove(data / "analytics.jsonl");
  return events;
}
