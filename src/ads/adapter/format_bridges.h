#pragma once

// Each bridge turns the requests for one ad format into calls on the ad manager, and its events into callbacks.
// Without an ad manager they answer false.

#include <string>

#include "ads/adapter/mediation_interfaces.h"
#include "framework/singleton.h"

class KeloVideo : public Game::VendraSingleton<KeloVideo>, public IVideoImp {
 public:
  bool IsReady(const std::string& placeID) override;
  bool ShowVideo(const std::string& placeID) override;
  // Each video that is shown gets one answer: true at its reward, or else false at its close.
  void RegisterCallBack(ISDKMediatonCallBack& callback) override;

 private:
  void OnInit() override { Object().KeepAcrossScenes(); }

  // Set from a video's reward until its close. A request made in between must not take that close for its own.
  bool iscomplete = false;
};

class KeloInsert : public Game::Singleton<KeloInsert>, public IInterstitialImp {
 public:
  bool IsReady() override;
  bool ShowInterstitial() override;
  void RegisterCallBack(ISDKMediatonCallBack& callback) override;
};

class KeloBanner : public Game::Singleton<KeloBanner>, public IBannerImp {
 public:
  void Show() override;
  void Hide() override;
};
