/*
 * Cuts the text at '|' into items and each item at ',' into a field name and its value.
 */
#include "analytics/remote_config/tuning_changes.h"

#include "engine/core/log.h"
#include "engine/core/text.h"

using namespace engine;

void ApplyTuningChanges(std::string_view changes, GlobalDate& tuning) {
  for (const std::string& item : Split(changes, '|')) {
    const std::vector<std::string> pieces = Split(item, ',');
    // An item without a comma never reaches SetField. Pieces after the second are ignored: "a,1,2"
    // tries to set a to 1.
    const bool isApplied = pieces.size() >= 2 && tuning.SetField(pieces[0], pieces[1]);
    if (!isApplied) Log::Warning("Skipped the remote tuning item \"{}\"", item);
  }
}
