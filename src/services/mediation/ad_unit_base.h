#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "services/mediation/ad_cfg.h"

namespace Ad {

// One configured ad of one network, as the mediation core sees it. A subclass drives the network in its overrides,
// each of which also calls the base's, and passes on what the network says through the reports.
class ADUnitBase {
 public:
  // Who has asked the unit for an ad, and on what terms.
  struct Errand {
    std::string scene;
    std::string group;
    double timeLimit = 0;
    double cooldown = 0;
  };

  ADUnitBase() = default;
  ADUnitBase(const ADUnitBase&) = delete;
  ADUnitBase& operator=(const ADUnitBase&) = delete;
  virtual ~ADUnitBase() = default;

  void InitUint(const AdUnitRawData& info) { info_ = info; }

  const std::string& _key() const { return info_.unit; }
  const std::string& _code() const { return info_.code; }
  std::string strCh() const { return std::string(ChannelName(info_.adChannel)); }
  bool isLoading() const { return isLoading_; }
  bool isAvaiable() const { return isAvaiable_; }
  bool showing() const { return showing_; }

  // The core's side.

  void SetErrand(Errand errand) { errand_ = std::move(errand); }
  // Shows the ad. `onEnd` is called once, later, whether it closes, fails or is disposed of.
  void Present(std::function<void(bool isRewarded)> onEnd);
  // True for a while after a failure.
  bool IsResting() const;
  // "Ready", "Loading", "NotReady", or why the last try failed: "TimeOut" or "NoFill".
  std::string State() const;

  virtual void Dispose();
  virtual bool occupied() const { return showing_; }
  // Loads, unless the unit is busy or, without `ignoresRest`, resting. `place` is its place in its scene, or -1.
  virtual void Request(bool ignoresRest, int place);
  virtual void LoadAd();
  virtual void RebuildRawUnit() { Forget(); }
  virtual void DisposeRawUnit() { Forget(); }
  virtual void Show();
  virtual void OnLoadTimeOut();
  virtual void CheckLoadTimeOut();
  virtual bool IsUnitAvaiable() const { return isAvaiable_; }
  virtual void HideBanner() {}
  virtual void ShowBanner() {}

 protected:
  // The reports. Each reaches the collector in a later frame.
  void OnLoaded();
  void OnError(const std::string& message);
  void OnImpression();
  void OnClick() { Report("ad_click"); }
  void OnClose();
  void OnVideoReward();

 private:
  struct Failure {
    double time;
    bool isTimeOut;
  };

  void Forget();
  void EndShow(bool isRewarded);
  void Report(std::string event, std::string reason = {}) const;

  AdUnitRawData info_;
  Errand errand_;
  int place_ = -1;

  bool isLoading_ = false;
  bool isAvaiable_ = false;
  bool showing_ = false;
  bool isRewarded_ = false;
  std::function<void(bool)> onEnd_;

  double loadStart_ = 0;
  std::optional<Failure> failure_;
  std::int64_t failuresInRow_ = 0;
  std::int64_t failuresInAll_ = 0;
};

}  // namespace Ad
