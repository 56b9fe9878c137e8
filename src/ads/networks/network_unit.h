#pragma once

// What the unit classes of all networks share. A unit owns its network's ad object, and has none once that is released.

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "services/mediation/ad_unit_base.h"
#include "services/mediation/ad_util.h"

namespace Ad {

// `Unit` is the deriving class.
template <class Unit>
class NetworkUnit : public ADUnitBase {
 public:
  static std::unique_ptr<ADUnitBase> GenUint(const AdUnitRawData& info) {
    auto unit = std::make_unique<Unit>();
    unit->Init(info);
    return unit;
  }

  void Init(const AdUnitRawData& info) {
    InitUint(info);
    SetUp();
  }

 protected:
  // Makes the network's ad object, in place of any earlier one, and connects its callbacks.
  virtual void SetUp() = 0;

  // Opens a show: false, with an error reported, when there is nothing to show.
  bool Require(bool hasAd) {
    if (!hasAd) OnError("show failed");
    return hasAd;
  }
};

// A rewarded unit's copy of the hook that hears whether a video is available. Assign {} to silence it.
class VideoStateHook {
 public:
  static VideoStateHook Current() {
    VideoStateHook hook;
    hook.callee_ = ADUtil::calleeVideoStateChange;
    return hook;
  }

  void operator()(bool isAvailable) const {
    if (callee_) callee_(isAvailable);
  }

 private:
  std::function<void(bool)> callee_;
};

// Why a load failed.
class LoadedFailedArgs {
 public:
  explicit LoadedFailedArgs(std::string message) : message(std::move(message)) {}

  const std::string& Message() const { return message; }

 private:
  std::string message;
};

}  // namespace Ad
