#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/rendering/camera.h"
#include "engine/scene/scene_object.h"
#include "services/analytics/event_params.h"
#include "services/mediation/ad_platform.h"

namespace Ad {

inline constexpr char kLoadedEvent[] = "ad_loaded";
inline constexpr char kErrorEvent[] = "ad_error";

// Something that happened to a unit, as the collector is told it.
struct AdReport {
  std::string strEvent;
  std::string source;  // The network's name.
  std::string unit;    // The unit's code.
  std::string reason;
  double loadSec = -1;
  std::int64_t game = -1;   // The unit's place in its scene, where that is known.
  std::int64_t fcnt = 0;    // Its failures since it last loaded,
  std::int64_t ftotal = 0;  // and in all.
  std::string scene;
  std::string group;
};

// What the mediation core knows of the game around it. Main thread only.
class ADUtil {
 public:
  struct Surroundings {
    engine::Ref<engine::SceneObject> root;
    int screenWidth = 0;
    int screenHeight = 0;
    float screenDpi = 0;
    std::function<void(engine::Action)> runOnMainThread;  // It must not run the action inside the call.
    std::function<engine::Camera*()> mainCamera;
    std::function<void(const AdReport&)> collector;
    std::string countryCode;
    int standardDpi = 0;
    bool createsBannersHidden = false;
  };

  ADUtil() = delete;

  // Comes before any other use of the core.
  static void Init(Surroundings surroundings);

  // The core's only clock: call it every frame with the real time since the start.
  static void OnUpdate(double seconds);

  // Where a banner at the bottom of the screen has its top edge, in density-independent pixels from the top.
  static int BannerBottomPosInDp();

  static const std::string& CountryCode() { return surroundings_.countryCode; }

  // Every callback to the game goes this way, so that none comes from inside the call that caused it.
  static void Later(engine::Action action) { surroundings_.runOnMainThread(std::move(action)); }

  // Hooks that the game sets. Only `platform` is required.
  static inline std::unique_ptr<ADPlatform> platform;
  static inline std::function<void(std::string_view eventId, const services::EventParams&)> logHandle;
  static inline std::function<std::string()> networkState;
  static inline std::function<void(bool isAvailable)> calleeVideoStateChange;
  static inline std::function<void(float seconds, engine::Action)> calleeDelayAction;

  // For the units.
  static inline engine::Ref<engine::SceneObject> rootObj;
  static inline double realtimeSinceStartup = 0;
  static inline std::function<void(const AdReport&)> calleeADDataCollect = [](const AdReport&) {};
  static inline engine::Event<void()> calleeMainTicker;

 private:
  static Surroundings surroundings_;
};

}  // namespace Ad
