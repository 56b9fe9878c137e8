#pragma once

#include <memory>
#include <set>

#include "services/mediation/ad_platform.h"

namespace Ad {

// Gives the mediation core the game's four ad networks.
class ADPlatformImp : public ADPlatform {
 public:
  std::unique_ptr<ADUnitBase> GenUnit(const AdUnitRawData& info) override;
  // Any network counts as started afterwards, also one that the game does not have or has no id at.
  void InitMobs(AD_CHANNEL channel) override;
  void Init(const AdCfg& cfg) override { _adCfg = cfg; }
  bool HasInited(AD_CHANNEL channel) const override { return inits.contains(channel); }

 private:
  std::set<AD_CHANNEL> inits;
  AdCfg _adCfg;
};

}  // namespace Ad
