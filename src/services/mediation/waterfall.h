#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "services/mediation/ad_unit_base.h"

namespace Ad {

// The units of one scene. While the scene wants an ad it asks them one at a time, in order, passing over those that
// rest after a failure, and starts again from the top when it has been through them all.
class Waterfall {
 public:
  struct Step {
    std::shared_ptr<ADUnitBase> unit;
    ADUnitBase::Errand errand;
  };

  Waterfall(std::vector<Step> steps, double interval) : steps_(std::move(steps)), interval_(interval) {}

  // Full-screen ads. Taking the ad ends the wish for one, and RestartInterval belongs at its close.
  void WantAd() { wish_ = Wish::Ad; }
  bool HasAd() const { return ReadyUnit() && !IsInInterval(); }
  ADUnitBase& TakeAd();
  void RestartInterval();

  void WantBanner() { wish_ = Wish::Banner; }
  void HideBanner();

  void Tick();

  // That of the unit that has an ad or was asked last; "Loadfrequently" while only the interval is in the way.
  std::string State() const;
  std::span<const Step> Steps() const { return steps_; }

 private:
  enum class Wish { None, Ad, Banner };

  ADUnitBase* ReadyUnit() const;
  bool IsInInterval() const;
  void AskNextUnit();

  std::vector<Step> steps_;
  double interval_;
  Wish wish_ = Wish::None;
  size_t next_ = 0;
  std::shared_ptr<ADUnitBase> asked_;
  std::optional<double> lastClose_;
};

}  // namespace Ad
