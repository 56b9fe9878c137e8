#pragma once

#include <memory>

#include "services/mediation/ad_unit_base.h"

namespace Ad {

// A unit of that network's class for the format of `info`; null when it has none.
std::unique_ptr<ADUnitBase> MakeUnit(AD_CHANNEL channel, const AdUnitRawData& info);

}  // namespace Ad
