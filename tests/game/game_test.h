#pragma once

#include <gmock/gmock.h>

#include <optional>
#include <string>

#include "drive/driver.h"
#include "game/cameras/camera_move.h"
#include "game/game_manager.h"
#include "support/altered_resources.h"

// The whole game in the test's own process and without pictures, for what a player cannot do or the driver cannot see.
// A failure that escapes a callback fails the test.
class GameTest : public testing::Test {
 protected:
  void TearDown() override;

  // Starts the game, unless it runs already, and opens the model from the menu. The tutorial counts as seen.
  void Open(const std::string& model);
  void Start();
  void Leave();

  static GameManager& Manager() { return GameManager::Instance(); }
  static CameraMove& Rig() { return *Manager().cameraMove; }

  // Alter them before the start.
  AlteredResources resources;

 private:
  TemporaryFolder data_;
  app::Launch launch_{{.data = data_.Path(), .resources = resources.Path(), .settings = {"seed=1", "language=en_US"}}};

 protected:
  std::optional<drive::Driver> driver;
};
