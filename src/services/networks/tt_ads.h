#pragma once

// Our stand-in for the fourth ad network, which is started through the Java bridge and hands ads to listeners.
// A listener that is gone hears nothing more.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "services/house/house_ad.h"

namespace services::tt {

// Its static method "init" takes the activity, the application's id and its name. No ad loads before that.
inline constexpr char kManagerClass[] = "com.bytedance.union.config.TTAdManagerHolder";
void RegisterManagerClass();

inline constexpr int kNoFillCode = 20001;
inline constexpr int kNotStartedCode = 1;

enum class Orientation { Horizontal, Vertical };

// What is asked for.
struct AdSlot {
  std::string codeId;
  bool supportsDeepLink = false;
  engine::Vec2i acceptedImageSize{0};
  std::string rewardName;
  int rewardAmount = 0;
  std::string userId;
  std::string mediaExtra;
  Orientation orientation = Orientation::Vertical;
};

class FullScreenVideoAd;
class RewardVideoAd;

class ILoadListener : public engine::Tracked {
 public:
  virtual ~ILoadListener() = default;
  virtual void OnError(int code, const std::string& message) = 0;
};

class IFullScreenVideoAdListener : public ILoadListener {
 public:
  virtual void OnFullScreenVideoAdLoad(std::shared_ptr<FullScreenVideoAd> ad) = 0;
  virtual void OnFullScreenVideoCached() {}
  virtual void OnExpressFullScreenVideoAdLoad() {}
};

class IRewardVideoAdListener : public ILoadListener {
 public:
  virtual void OnRewardVideoAdLoad(std::shared_ptr<RewardVideoAd> ad) = 0;
  virtual void OnRewardVideoCached() {}
  virtual void OnExpressRewardVideoAdLoad() {}
};

class IInteractionListener : public engine::Tracked {
 public:
  virtual ~IInteractionListener() = default;
  virtual void OnAdShow() = 0;
  virtual void OnAdVideoBarClick() = 0;
  virtual void OnAdClose() = 0;
  virtual void OnVideoComplete() {}
  virtual void OnVideoError() = 0;
};

class IFullScreenVideoAdInteractionListener : public IInteractionListener {
 public:
  virtual void OnSkippedVideo() {}
};

class IRewardAdInteractionListener : public IInteractionListener {
 public:
  // Comes before each close. The reward was earned only if `verify` is set.
  virtual void OnRewardVerify(bool verify, int amount, const std::string& name) = 0;
};

// What the two kinds of ad share. Destroying one releases it.
class VideoAd : public std::enable_shared_from_this<VideoAd> {
 public:
  virtual ~VideoAd() = default;

 protected:
  VideoAd(HouseFormat format, AdSlot slot, ILoadListener& loadListener);

  virtual void HandOver(ILoadListener& loadListener) = 0;
  virtual void TellEnding(IInteractionListener& listener, bool isCompleted) = 0;

  AdSlot slot_;
  HouseAd ad_;
  engine::Ref<IInteractionListener> listener_;

 private:
  friend class AdNative;
  void Hear(HouseEvent event);
  void HearOfShow(HouseEvent event, IInteractionListener& listener);

  engine::Ref<ILoadListener> loadListener_;
  bool isCompleted_ = false;
};

class FullScreenVideoAd : public VideoAd {
 public:
  FullScreenVideoAd(AdSlot slot, IFullScreenVideoAdListener& listener)
      : VideoAd(HouseFormat::Interstitial, std::move(slot), listener) {}

  void SetInteractionListener(IFullScreenVideoAdInteractionListener& listener) { listener_ = &listener; }
  void ShowFullScreenVideoAd() { ad_.Show(); }

 private:
  void HandOver(ILoadListener& loadListener) override;
  void TellEnding(IInteractionListener& listener, bool isCompleted) override;
};

class RewardVideoAd : public VideoAd {
 public:
  RewardVideoAd(AdSlot slot, IRewardVideoAdListener& listener)
      : VideoAd(HouseFormat::Rewarded, std::move(slot), listener) {}

  void SetInteractionListener(IRewardAdInteractionListener& listener) { listener_ = &listener; }
  void ShowRewardVideoAd() { ad_.Show(); }

 private:
  void HandOver(ILoadListener& loadListener) override;
  void TellEnding(IInteractionListener& listener, bool isCompleted) override;
};

// Loads ads. It keeps each at least until its listener has been answered.
class AdNative {
 public:
  void LoadFullScreenVideoAd(const AdSlot& slot, IFullScreenVideoAdListener& listener);
  void LoadRewardVideoAd(const AdSlot& slot, IRewardVideoAdListener& listener);

 private:
  void Load(std::shared_ptr<VideoAd> ad);

  std::vector<std::shared_ptr<VideoAd>> loading_;
};

inline std::unique_ptr<AdNative> CreateAdNative() { return std::make_unique<AdNative>(); }

}  // namespace services::tt
