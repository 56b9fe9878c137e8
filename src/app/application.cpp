/*
 * Assembles the game for the desktop host: it completes the platform description from the launch
 * settings and the host's own services, builds the engine on it, wires the layers and loads the
 * first scene.
 */
#include "app/application.h"

#include "app/first_scene.h"
#include "app/wiring.h"
#include "engine/device/device.h"
#include "engine/resources/asset_bundle.h"
#include "engine/scene/scene.h"
#include "host/network/reachability.h"
#include "host/system/desktop.h"
#include "host/system/device_paths.h"

namespace app {
namespace {

using namespace engine;

DeviceProfile ProfileFor(const Settings& settings) {
  return {.kind = settings.device,
          .screen = settings.screen,
          .locale = settings.language.empty() ? host::UserLocale() : settings.language,
          .model = host::MachineModel(),
          .systemVersion = host::SystemVersion(),
          .applicationVersion = ORVELLA_VERSION};
}

// On a desktop the game puts its pictures among its resources, which may be read-only and are no place to look for
// them.
std::filesystem::path DevicePictureFolder() {
  // Asks for the profile each time, so the answer follows the kind of device being played.
  return Device::Profile().kind == DeviceKind::Desktop ? AssetBundle::StreamingFolder() : host::kPhonePictures;
}

}  // namespace

// Complete runs while `engine_` is being initialized and hands out the addresses of the store, the
// text and the web client. Those members are declared before `engine_`, so they exist by then and
// are destroyed after it; keep that order.
Application::Application(const Launch& launch, Platform platform)
    : store_(launch.data.Path() / "prefs.sqlite"), engine_(Complete(std::move(platform), launch)) {
  WireLayers(launch);
  // Comes after the wiring, because the components start services as soon as they are created.
  Scene::Load(FirstScene(launch.settings));
}

Platform Application::Complete(Platform platform, const Launch& launch) {
  platform.device = ProfileFor(launch.settings);
  platform.resources = launch.resources;
  // A seed in the settings makes the random numbers repeatable; without one the clock supplies it.
  platform.seed = launch.settings.seed.value_or(std::chrono::system_clock::now().time_since_epoch().count());
  // Holds the launch by reference and is called later, which is why the launch must outlive the
  // application.
  platform.mapPath = [&launch](const std::filesystem::path& path) {
    return host::MapDevicePath(path, launch.pictures, DevicePictureFolder());
  };
  platform.isNetworkReachable = host::IsNetworkReachable;
  platform.store = &store_;
  platform.text = &text_;
  platform.http = &http_;
  return platform;
}

}  // namespace app
