/*
 * Sets up and drives the engine for the analytics tests. Configure lends it the real store and web
 * client, Launch begins a run, Settle lets requests and their consequences finish, and NewEvents
 * reads what was journalled. The usual order is Launch, Settle, NewEvents.
 */
#include "analytics/analytics_test.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

#include "analytics/statistics_controller.h"
#include "engine/scene/scene_object.h"
#include "services/java/java_side.h"

using namespace engine;

void AnalyticsTest::Configure(Platform& platform) {
  settings.dataFolder = data.Path();
  services::RegisterJavaSide();
  platform.device = device;
  // The clock and the reachability are read through the fixture on each call, so a test can change
  // them in the middle of a run.
  platform.wallClock = [this] { return now; };
  platform.isNetworkReachable = [this] { return isReachable; };
  platform.store = &store_;
  platform.http = &client_;
}

void AnalyticsTest::Launch(std::string appId) {
  runner->Quit();
  Restart();
  SceneObject& object = SceneObject::Create("Statistics");
  // The object stays inactive while the component is added, so that the application id is in place
  // before activation.
  object.SetActive(false);
  object.Add<StatisticsController>().appIdAndroid = std::move(appId);
  object.SetActive(true);
}

// A frame may open a new request in response to an answer, hence several rounds. The inner wait
// has no limit of its own, so tests with a silent server run frames instead.
void AnalyticsTest::Settle() {
  for (int frame = 0; frame < 10; ++frame) {
    while (Http::OpenRequests() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    RunFrames();
  }
}

std::vector<std::string> AnalyticsTest::NewEvents() {
  std::vector<std::string> events;
  std::ifstream journal(data / "analytics.jsonl");
  // Without a journal the stream fails to open, the loop does not run and the result is empty. The
  // ordered parser keeps the parameters in the order in which they were written.
  for (std::string line; std::getline(journal, line);) {
    const auto event = nlohmann::ordered_json::parse(line);
    events.push_back(fmt::format("{} {} {}", event.at("service").get<std::string>(),
                                 event.at("name").get<std::string>(), event.at("params").dump()));
  }
  std::filesystem::remove(data / "analytics.jsonl");
  return events;
}
