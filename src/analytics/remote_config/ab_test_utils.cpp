/*
 * Draws once, when no variant is stored, and from then on reads the stored number. The draw yields
 * 0 or 1, so A or B.
 */
#include "analytics/remote_config/ab_test_utils.h"

#include "engine/core/random.h"
#include "engine/device/preferences.h"

using namespace engine;

void ABTestUtils::SingletonStarted() {
  if (!Preferences::Has(variantName)) {
    Preferences::SetInt(variantName, Random::Index(2));
    Preferences::Save();
  }
  _variant = static_cast<Variant>(Preferences::GetInt(variantName));
}
