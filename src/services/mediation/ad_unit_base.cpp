/*
 * Keeps the state of one unit between the core's orders and the network's answers. Request leads
 * to LoadAd, which ends in OnLoaded or OnError; Present leads to Show, which ends in OnClose or
 * OnError. Reports and the close callback go through ADUtil::Later, so they run after the state
 * has settled.
 */
#include "services/mediation/ad_unit_base.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "services/mediation/ad_util.h"
#include "services/mediation/version.h"

namespace Ad {
namespace {

// Whatever the configuration says, a failing unit is not asked in a tight loop, and a load has time to end.
constexpr double kShortestRest = 1;
constexpr double kUsualTimeLimit = 30;

constexpr char kTimeOut[] = "TimeOut";

double Now() { return ADUtil::realtimeSinceStartup; }

}  // namespace

void ADUnitBase::Present(std::function<void(bool)> onEnd) {
  // Stored before Show, because a show that fails at once already needs it. An exception queues
  // the callback with false before it goes on to the caller.
  onEnd_ = std::move(onEnd);
  try {
    Show();
  } catch (const std::exception& error) {
    OnError(error.what());
    throw;
  }
}

bool ADUnitBase::IsResting() const {
  // The longest of the three counts: reqcd 5 and cooldown 20 rest the unit for 20 seconds, and two
  // zeros still for 1. A successful load clears failure_ and so ends the rest.
  return failure_ && Now() - failure_->time < std::max({info_.reqcd, errand_.cooldown, kShortestRest});
}

std::string ADUnitBase::State() const {
  if (IsUnitAvaiable()) return "Ready";
  if (isLoading_) return "Loading";
  if (failure_) return failure_->isTimeOut ? kTimeOut : "NoFill";
  return "NotReady";
}

void ADUnitBase::Dispose() { Forget(); }

void ADUnitBase::Request(bool ignoresRest, int place) {
  // Showing blocks a load only if Present began it; without an onEnd_ the unit may load again
  // meanwhile.
  if (isLoading_ || (onEnd_ && occupied()) || (IsResting() && !ignoresRest)) return;
  place_ = place;
  LoadAd();
}

void ADUnitBase::LoadAd() {
  isLoading_ = true;
  isAvaiable_ = false;
  loadStart_ = Now();
}

void ADUnitBase::Show() {
  showing_ = true;
  isAvaiable_ = isRewarded_ = false;
}

void ADUnitBase::OnLoadTimeOut() { OnError(kTimeOut); }

void ADUnitBase::CheckLoadTimeOut() {
  const double limit = errand_.timeLimit > 0 ? errand_.timeLimit : kUsualTimeLimit;
  if (isLoading_ && Now() - loadStart_ >= limit) OnLoadTimeOut();
}

void ADUnitBase::OnLoaded() {
  isAvaiable_ = true;
  failure_.reset();
  failuresInRow_ = 0;
  // Comes while isLoading_ still holds, for Report measures the load only then: begun at 10 and
  // loaded at 12.5 gives 2.5, otherwise -1.
  Report(kLoadedEvent);
  isLoading_ = false;
}

void ADUnitBase::OnError(const std::string& message) {
  failure_ = {Now(), message == kTimeOut};
  ++failuresInRow_;
  ++failuresInAll_;
  Report(kErrorEvent, message);
  Forget();
}

void ADUnitBase::OnImpression() {
  Report("ad_impression");
  if (!ADUtil::logHandle) return;
  const services::EventParams params{{"source", strCh()},
                                     {"unit", _code()},
                                     {"scene", errand_.scene},
                                     {"netstate", ADUtil::networkState ? ADUtil::networkState() : ""},
                                     {"version", kCoreVersion}};
  ADUtil::Later([params] { ADUtil::logHandle("ad_impression", params); });
}

void ADUnitBase::OnClose() {
  Report("ad_close");
  // A reward counts only if it was reported before the close.
  EndShow(isRewarded_);
}

void ADUnitBase::OnVideoReward() {
  isRewarded_ = true;
  Report("ad_reward");
}

void ADUnitBase::Forget() {
  isLoading_ = isAvaiable_ = false;
  EndShow(false);
}

void ADUnitBase::EndShow(bool isRewarded) {
  showing_ = false;
  // The exchange empties onEnd_, so a second end, such as an error after the close, calls nothing.
  if (onEnd_) ADUtil::Later(std::bind_front(std::exchange(onEnd_, nullptr), isRewarded));
}

void ADUnitBase::Report(std::string event, std::string reason) const {
  const AdReport report{.strEvent = std::move(event),
                        .source = strCh(),
                        .unit = _code(),
                        .reason = std::move(reason),
                        .loadSec = isLoading_ ? Now() - loadStart_ : -1,
                        .game = place_,
                        .fcnt = failuresInRow_,
                        .ftotal = failuresInAll_,
                        .scene = errand_.scene,
                        .group = errand_.group};
  // Captures a copy and not `this`, since the unit may be gone by then.
  ADUtil::Later([report] { ADUtil::calleeADDataCollect(report); });
}

}  // namespace Ad
