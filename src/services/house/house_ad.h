#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/ref.h"
#include "engine/scene/scene_object.h"

namespace services {

// The house has ads only for placements whose id starts like this.
inline constexpr std::string_view kHousePlacementPrefix = "house-";

// The templates that the game supplies. Without one, ads of that format fail when shown.
inline constexpr char kHousePlayerTemplate[] = "UIPrefabs/Ads/HousePlayer";
inline constexpr char kHouseBannerTemplate[] = "UIPrefabs/Ads/HouseBanner";

enum class HouseFormat { Banner, Interstitial, Rewarded };

// A load ends in Loaded or NoFill. A show ends in ShowFailed, or begins with Opened; a full-screen ad then ends in
// Closed, after Completed if it ran to its end.
enum class HouseEvent { Loaded, NoFill, ShowFailed, Opened, Clicked, Completed, Closed };

// How a network would put NoFill or ShowFailed.
std::string FailureText(HouseEvent failure);

// A placeholder ad of our own. Every ad network is a thin face over these, and Settings().adFill rules them all.
// Events come in a later frame than their cause, and no more once the ad is gone.
class HouseAd : public engine::Tracked {
 public:
  using Listener = std::function<void(HouseEvent)>;

  HouseAd(HouseFormat format, std::string placement, Listener listener);
  HouseAd(const HouseAd&) = delete;
  HouseAd& operator=(const HouseAd&) = delete;
  ~HouseAd() { Hide(); }

  void Load();
  bool IsLoading() const { return isLoading_; }
  bool IsLoaded() const { return isLoaded_; }

  // A full-screen ad must be loaded anew for each show. A banner that is not loaded yet appears when it is.
  void Show();
  // For banners.
  void Hide();

 private:
  void EndLoad();
  void Open();
  bool PutOnScreen();
  void Tell(HouseEvent event) const;
  Listener Teller();

  HouseFormat format_;
  std::string placement_;
  Listener listener_;
  bool isLoading_ = false;
  bool isLoaded_ = false;
  bool isBannerWanted_ = false;
  engine::Ref<engine::SceneObject> banner_;
};

}  // namespace services
