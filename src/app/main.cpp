/*
 * Opens the game's window, builds the application on the platform that the window makes, and gives
 * back the exit code of the window's run.
 */
#include "app/application.h"
#include "app/launch.h"
#include "engine/core/files.h"
#include "engine/core/picture.h"
#include "host/system/desktop.h"
#include "host/window/game_window.h"

namespace {

int Play(const app::Launch& launch) {
  host::GameWindow window("Orvella", launch.settings.screen);
  // The icon is optional: when decoding gives nothing, the game starts without setting one.
  if (const auto icon = engine::DecodePng(engine::ReadFile(launch.resources / "Art/app_icon.png").value_or(""))) {
    window.SetIcon(*icon);
  }
  engine::Platform platform = window.MakePlatform();
  platform.openAddress = host::OpenAddress;
  // Declared after the window, so it is destroyed before it.
  app::Application application(launch, std::move(platform));
  return window.Run(application.Game());
}

}  // namespace

int main(int argc, char** argv) { return app::RunProgram(argc, argv, "Orvella: colour voxel models by number.", Play); }
