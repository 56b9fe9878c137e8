#pragma once

#include <functional>
#include <string>

#include "services/answer_later.h"
#include "services/service_settings.h"

namespace services {

// Knows which campaign brought the player. Its reply comes from the settings, and may be empty.
struct AttributionTracker {
  bool retrievesAttribution = false;
  std::function<void(const std::string& reply)> onAttribution;

  // The reply comes on the main thread, a few frames later, and only if it was asked for.
  void Start() const {
    if (retrievesAttribution && onAttribution) AnswerLater(std::bind_front(onAttribution, Settings().attributionReply));
  }
};

}  // namespace services
