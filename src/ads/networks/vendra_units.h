/*
 * Ties interstitial and rewarded units to the placements of services::vendra. SetUp subscribes the
 * unit to state changes, and LoadAd either takes ready content at once or leaves the result to a
 * later change. Show plays the content, and its end arrives in OnFinish, which closes the unit.
 */
#pragma once

#include <string>

#include "ads/networks/network_unit.h"
#include "engine/core/ref.h"
#include "services/networks/vendra_ads.h"

namespace Ad {

// The network fills its placements by itself, so to load is to wait for the placement's state.
template <class Unit>
class VendraUnit : public NetworkUnit<Unit>, public engine::Tracked {
 public:
  void Dispose() override {
    // Must name the same object and method as SetUp did, so that the subscription is found.
    Placements::stateChanged.Remove(this, &VendraUnit::OnStateChange);
    content_.reset();
    ADUnitBase::Dispose();
  }

  void LoadAd() override {
    ADUnitBase::LoadAd();
    if (Placements::IsReady(this->_key())) {
      content_ = Placements::GetContent(this->_key());
      this->OnLoaded();
    } else if (latestState != State::Ready) {
      // A known failure is reported now, with no wait for another change. Waiting reports nothing,
      // and a last state of Ready, now out of date, is not taken for a load.
      CustomHandleStateChange(latestState);
    }
  }

  void Show() override {
    if (!content_ || !content_->IsReady()) return this->OnError("NotAvailable");
    ADUnitBase::Show();
    // The show can end after the unit is gone, so the callback tests a tracked reference before it
    // uses the unit.
    content_->Show([self = engine::Ref(this)](services::vendra::ShowResult result) {
      if (self) self->OnFinish(result);
    });
    this->OnImpression();
    OnShown();
  }

 protected:
  virtual void OnShown() {}
  virtual void OnFinish(services::vendra::ShowResult) { this->OnClose(); }

 private:
  using Placements = services::vendra::Placements;
  using State = services::vendra::PlacementState;

  void SetUp() override { Placements::stateChanged.Add(this, &VendraUnit::OnStateChange); }

  void OnStateChange(const std::string& placementId, State state, Placements::Content content) {
    if (placementId != this->_key()) return;
    // Kept even when no load is running, for the next LoadAd: after a NoFill, it reports "NoFill"
    // at once unless the placement has become ready.
    latestState = state;
    if (!this->isLoading()) return;
    if (state == State::Ready) content_ = std::move(content);
    CustomHandleStateChange(state);
  }

  void CustomHandleStateChange(State state) {
    if (state == State::Ready) this->OnLoaded();
    if (state == State::NotAvailable) this->OnError("NotAvailable");
    if (state == State::Disabled) this->OnError("disabled");
    if (state == State::NoFill) this->OnError("NoFill");
  }

  Placements::Content content_;
  State latestState = State::Waiting;
};

class VendraInterstitialAd : public VendraUnit<VendraInterstitialAd> {};

class VendraRewardVideoAd : public VendraUnit<VendraRewardVideoAd> {
 public:
  void Dispose() override {
    calleeVideoStateChange = {};
    VendraUnit::Dispose();
  }

 private:
  void OnShown() override { calleeVideoStateChange(isAvaiable()); }

  void OnFinish(services::vendra::ShowResult result) override {
    // Other results close the unit without a reward.
    if (result == services::vendra::ShowResult::Finished) OnVideoReward();
    OnClose();
  }

  VideoStateHook calleeVideoStateChange = VideoStateHook::Current();
};

}  // namespace Ad
