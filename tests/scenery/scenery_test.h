#pragma once

#include <gmock/gmock.h>

#include "drive/driver.h"
#include "drive/elements.h"
#include "engine/rendering/camera.h"
#include "game/game_manager.h"
#include "game/scenery/square_column.h"
#include "support/engine_test.h"
#include "support/temporary_folder.h"

// The whole game in this process and standing in "Dream Town", for what a player's eye sees and the driver cannot tell:
// where the camera and the things of the scene are.
class SceneryTest : public testing::Test {
 protected:
  SceneryTest() {
    driver.RunSeconds(kStartSeconds);
    Enter("Dream Town");
  }
  ~SceneryTest() override { EXPECT_EQ(driver.ExitCode(), 0); }

  // From the menu.
  void Enter(const std::string& scene) {
    Game().windows->Hide(GameWindow::Menu);
    Game().InitScene(scene, "0");
    driver.RunSeconds(1);
  }

  void Leave() {
    drive::Tap(driver, "btn_backtoScenes");
    driver.RunSeconds(1);
  }

  static GameManager& Game() { return GameManager::Instance(); }
  static SquareColumn& Placer() { return *Game().squareColumn; }
  static engine::SceneObject& Terrain() { return *Placer().CurrentTerrain; }
  static engine::SceneObject& Eye() { return engine::Camera::Main()->Object(); }

  TemporaryFolder data;
  app::Launch launch{{.data = data.Path(), .resources = ORVELLA_RESOURCES, .settings = {"seed=1"}}};
  drive::Driver driver{launch, drive::Graphics::None};

 private:
  static constexpr double kStartSeconds = 10;
};
