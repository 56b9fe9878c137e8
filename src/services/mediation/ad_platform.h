#pragma once

#include <memory>

#include "services/mediation/ad_cfg.h"
#include "services/mediation/ad_unit_base.h"

namespace Ad {

// The mediation core knows no ad network. The game supplies them through this.
class ADPlatform {
 public:
  virtual ~ADPlatform() = default;

  // Null when the network has no ads of that format.
  virtual std::unique_ptr<ADUnitBase> GenUnit(const AdUnitRawData& info) = 0;
  // Starts a network. Init has been called before.
  virtual void InitMobs(AD_CHANNEL channel) = 0;
  virtual void Init(const AdCfg& cfg) = 0;
  virtual bool HasInited(AD_CHANNEL channel) const = 0;
};

}  // namespace Ad
