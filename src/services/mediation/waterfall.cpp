/*
 * Picks which unit of a scene to ask next. A wish stays until the ad is taken or the banner
 * hidden; on a Tick that finds no unit at work, AskNextUnit asks the next one that is not resting.
 * Since scenes can share units, one that is loading or showing for another scene also holds the
 * asking back.
 */
#include "services/mediation/waterfall.h"

#include <algorithm>

#include "services/mediation/ad_util.h"

namespace Ad {
namespace {

bool IsAtWork(const Waterfall::Step& step) {
  return step.unit->isLoading() || step.unit->IsUnitAvaiable() || step.unit->showing();
}

}  // namespace

ADUnitBase& Waterfall::TakeAd() {
  wish_ = Wish::None;
  next_ = 0;
  // Dereferences the answer, so the caller must have seen HasAd() true.
  return *ReadyUnit();
}

void Waterfall::RestartInterval() { lastClose_ = ADUtil::realtimeSinceStartup; }

void Waterfall::HideBanner() {
  wish_ = Wish::None;
  next_ = 0;
  if (asked_) asked_->HideBanner();
}

void Waterfall::Tick() {
  for (const Step& step : steps_) step.unit->CheckLoadTimeOut();
  if (wish_ != Wish::None && std::ranges::none_of(steps_, IsAtWork)) AskNextUnit();
}

std::string Waterfall::State() const {
  if (ReadyUnit()) return IsInInterval() ? "Loadfrequently" : "Ready";
  return asked_ ? asked_->State() : "NotReady";
}

ADUnitBase* Waterfall::ReadyUnit() const {
  const auto ready = std::ranges::find_if(steps_, [](const Step& step) { return step.unit->IsUnitAvaiable(); });
  return ready == steps_.end() ? nullptr : ready->unit.get();
}

bool Waterfall::IsInInterval() const { return lastClose_ && ADUtil::realtimeSinceStartup - *lastClose_ < interval_; }

void Waterfall::AskNextUnit() {
  while (next_ < steps_.size() && steps_[next_].unit->IsResting()) ++next_;
  if (next_ == steps_.size()) {
    // The round is over, or the units left in it are resting; a later Tick starts again from the
    // top.
    next_ = 0;
    return;
  }

  // A banner that timed out might still arrive, on top of its successor.
  if (asked_) asked_->HideBanner();
  // From next_ 0 this asks place 0 and leaves 1 for the next try.
  const int place = static_cast<int>(next_++);
  asked_ = steps_[place].unit;
  asked_->SetErrand(steps_[place].errand);
  wish_ == Wish::Banner ? asked_->ShowBanner() : asked_->Request(false, place);
}

}  // namespace Ad
