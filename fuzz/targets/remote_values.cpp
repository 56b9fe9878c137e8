// Whatever a server or a link says, the tuning stays one that the game can run with.

#include <cstdlib>

#include "analytics/remote_config/tuning_changes.h"
#include "analytics/reports/network_utils.h"
#include "fuzz/fuzz_target.h"
#include "services/remote_config/remote_config.h"

void FuzzOne(std::string_view bytes) {
  GlobalDate tuning;
  ApplyTuningChanges(bytes, tuning);
  if (auto values = services::ParseRemoteValues(bytes)) ApplyTuningChanges((*values)["gobalData"], tuning);
  if (!tuning.IsPlayable()) std::abort();

  NetworkUtils::ParseQueryParameters(bytes);
}
