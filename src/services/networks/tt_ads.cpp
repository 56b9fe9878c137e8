/*
 * Turns the events of a house ad into calls on a load listener and, once the ad has an interaction
 * listener, on that one too. AdNative creates an ad, starts its loading and holds it; the ad then
 * gets its events in Hear, which answers the load listener and passes the event on to HearOfShow.
 * What depends on the kind of ad goes through HandOver and TellEnding. The "init" call must come
 * before any load, because it sets the flag that Load checks.
 */
#include "services/networks/tt_ads.h"

#include <functional>
#include <utility>

#include "engine/device/java.h"
#include "services/answer_later.h"

namespace services::tt {
namespace {

bool isStarted = false;

}  // namespace

void RegisterManagerClass() {
  engine::Java::Register(kManagerClass).Define("init", [](engine::JavaRef, std::string, std::string) {
    isStarted = true;
  });
}

VideoAd::VideoAd(HouseFormat format, AdSlot slot, ILoadListener& loadListener)
    : slot_(std::move(slot)),
      ad_(format, slot_.codeId, std::bind_front(&VideoAd::Hear, this)),
      loadListener_(loadListener) {}

void VideoAd::Hear(HouseEvent event) {
  // A listener may drop the last other pointer to this ad during its callback, so this copy keeps
  // the members valid until the end.
  const auto keepAlive = shared_from_this();
  if (event == HouseEvent::Loaded && loadListener_) HandOver(*loadListener_);
  if (event == HouseEvent::NoFill && loadListener_) loadListener_->OnError(kNoFillCode, FailureText(event));
  if (listener_) HearOfShow(event, *listener_);
}

void VideoAd::HearOfShow(HouseEvent event, IInteractionListener& listener) {
  using enum HouseEvent;
  if (event == ShowFailed) listener.OnVideoError();
  if (event == Opened) listener.OnAdShow();
  if (event == Clicked) listener.OnAdVideoBarClick();
  if (event == Completed) {
    isCompleted_ = true;
    listener.OnVideoComplete();
  }
  if (event == Closed) {
    // The ending is told before the close. Closed without an earlier Completed means a skip, or a
    // reward that is not verified.
    TellEnding(listener, isCompleted_);
    listener.OnAdClose();
  }
}

// Each kind of ad accepts only listeners of its own kind, which makes these casts safe.

void FullScreenVideoAd::HandOver(ILoadListener& loadListener) {
  static_cast<IFullScreenVideoAdListener&>(loadListener)
      .OnFullScreenVideoAdLoad(std::static_pointer_cast<FullScreenVideoAd>(shared_from_this()));
}

void FullScreenVideoAd::TellEnding(IInteractionListener& listener, bool isCompleted) {
  if (!isCompleted) static_cast<IFullScreenVideoAdInteractionListener&>(listener).OnSkippedVideo();
}

void RewardVideoAd::HandOver(ILoadListener& loadListener) {
  static_cast<IRewardVideoAdListener&>(loadListener)
      .OnRewardVideoAdLoad(std::static_pointer_cast<RewardVideoAd>(shared_from_this()));
}

void RewardVideoAd::TellEnding(IInteractionListener& listener, bool isCompleted) {
  // The amount is passed either way: an early close with an amount of 5 still reports 5, with
  // `verify` false.
  static_cast<IRewardAdInteractionListener&>(listener).OnRewardVerify(isCompleted, slot_.rewardAmount,
                                                                      slot_.rewardName);
}

void AdNative::LoadFullScreenVideoAd(const AdSlot& slot, IFullScreenVideoAdListener& listener) {
  Load(std::make_shared<FullScreenVideoAd>(slot, listener));
}

void AdNative::LoadRewardVideoAd(const AdSlot& slot, IRewardVideoAdListener& listener) {
  Load(std::make_shared<RewardVideoAd>(slot, listener));
}

void AdNative::Load(std::shared_ptr<VideoAd> ad) {
  if (!isStarted) {
    // Only the reference to the listener is captured, so the ad itself is not kept for this
    // answer.
    return AnswerLater([listener = ad->loadListener_] {
      if (listener) listener->OnError(kNotStartedCode, "not started");
    });
  }
  // Ads that are done loading leave the list here, at the next load, and not in their own
  // callback.
  std::erase_if(loading_, [](const auto& earlier) { return !earlier->ad_.IsLoading(); });
  ad->ad_.Load();
  loading_.push_back(std::move(ad));
}

}  // namespace services::tt
