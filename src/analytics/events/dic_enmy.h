#pragma once

#include <utility>

#include "services/analytics/event_params.h"

// The parameter bag that the game's senders share. Main thread only.
class DicEnmy {
 public:
  DicEnmy() = delete;

  static inline services::EventParams Eventdic;

  // Empties the bag and fills it anew: SendEvent("s_prop_use", DicEnmy::Fill({{"stage", 3}, {"type", "bomb"}})).
  static const services::EventParams& Fill(services::EventParams pairs) { return Eventdic = std::move(pairs); }
};
