/*
 * Moves the test group and the step flag between Date_Tag and the preferences, the flag as text.
 * Reading also overwrites the game's own flag; saving leaves that alone.
 */
#include "analytics/remote_config/sdk_date.h"

#include "engine/device/preferences.h"
#include "services/analytics/event_params.h"

using namespace engine;
using services::TruthText;

namespace {

constexpr std::string_view kTagKey = "date_tag";
constexpr std::string_view kStepKey = "ABStep";

}  // namespace

void SDKDate::InitDate() {
  Date_Tag = {};
  Gettag();
}

void SDKDate::Gettag() {
  Date_Tag.Tag = Preferences::GetString(kTagKey);
  // Anything but the text for true is read as false.
  Date_Tag.ABStep = Preferences::GetString(kStepKey) == TruthText(true);
  *gameABStep_ = Date_Tag.ABStep;
}

void SDKDate::SaveSdkDate_tag() const {
  Preferences::SetString(kTagKey, Date_Tag.Tag);
  Preferences::SetString(kStepKey, std::string(TruthText(Date_Tag.ABStep)));
}
