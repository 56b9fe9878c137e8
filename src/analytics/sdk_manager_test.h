#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "services/analytics/event_params.h"
#include "services/analytics/journal.h"
#include "services/remote_config/remote_config.h"

// Fetches the remote configuration, and sends the events that skip sampling and the start-up queue.
// The first scene holds one, which the game manager knows as Event_sDK.
class SDKManagerTest : public engine::Component {
 public:
  // The scene's, for those who cannot reach the game manager. Null before it is created.
  static SDKManagerTest* Current() { return current_; }

  // An event with one text parameter, named `des`, straight to the analytics service.
  void SendEvent(std::string_view id, std::string_view des, std::string_view stage) const;

  // These two only build `parameters`: nothing is sent.
  void SendEvent(std::string_view id, const services::EventParams& dic);
  void Send_AppsFlyer(std::string_view id, const services::EventParams& dic);
  std::vector<services::Parameter> parameters;

  // App events. Those about ads go out only after InitSDKforEvent has started the service.
  void LogAchieveLevelEvent(std::string_view level) const;
  void LogCompleteRegistrationEvent(std::string_view registrationMethod) const;
  void SendADClickFBEvent() const;
  void SendADsuecces() const { SendADClickFBEvent(); }

  // Starts both services. Like GetLoad_firebase, it tells whether an earlier call found analytics available.
  bool InitSDKforEvent();
  bool GetLoad_firebase() const { return loadover_friebase; }
  static void OnHideVendra(bool isGameShown);

  // On Android, fetches the remote values and applies them if they come soon enough. The tables must be loaded.
  void GetConfig();
  // Whether they have been fetched and applied.
  bool GetFetchbl() const { return getConfig; }
  // The player's test group.
  const std::string& GetMapinfostr() const { return mapinfo; }

  // Each applies a fetched list of changes to the tuning, and stores the result. The second takes the list for testers,
  // and tells whether there was one.
  void GetRemoteConfige();
  bool GetTestRemoteConfige();
  void SetRemoteConfigDefaults();

 private:
  static constexpr std::string_view kDefaultGroup = "mapinfo";

  void OnCreate() override { current_ = this; }
  void InitCallback();
  engine::Task FetchSync();
  void UseFetchedValues();
  bool ApplyTuning(std::string_view key);

  static inline engine::Ref<SDKManagerTest> current_;
  services::RemoteConfig remote_;
  bool loadover_friebase = false;
  bool loadover_fb = false;
  bool getConfig = false;
  std::string mapinfo{kDefaultGroup};
};
