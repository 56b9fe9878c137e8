#pragma once

// Our stand-in for the third ad network, which fills its placements by itself and announces their states.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/event.h"
#include "services/house/house_ad.h"

namespace services::vendra {

enum class PlacementState { Ready, NotAvailable, Disabled, Waiting, NoFill };
enum class ShowResult { Failed, Skipped, Finished };

// What a placement has to show.
class ShowAdContent {
 public:
  explicit ShowAdContent(const std::string& placementId);

  bool IsReady() const { return ad_.IsLoaded(); }
  void Show(std::function<void(ShowResult)> onFinish);

 private:
  friend class Placements;
  void Hear(HouseEvent event);

  std::string placementId_;
  HouseAd ad_;
  std::function<void(ShowResult)> onFinish_;
  bool isCompleted_ = false;
};

class Placements {
 public:
  using Content = std::shared_ptr<ShowAdContent>;

  Placements() = delete;

  // Until this is called no placement is filled, and no state is announced.
  static void Initialize(const std::string& gameId, bool isTestMode);

  // Asking about an empty placement has it filled.
  static bool IsReady(const std::string& placementId);
  static Content GetContent(const std::string& placementId);

  static inline engine::Event<void(const std::string& placementId, PlacementState state, Content content)> stateChanged;

 private:
  static inline bool isInitialized_ = false;
};

}  // namespace services::vendra
