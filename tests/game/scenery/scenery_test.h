/*
 * Gives each test a game that has already entered a scenery, and the means to change to another.
 * SetUp starts the game explicitly because no model is opened from the menu.
 */
#pragma once

#include <string>

#include "drive/elements.h"
#include "engine/rendering/camera.h"
#include "game/game_test.h"
#include "game/scenery/square_column.h"
#include "support/engine_test.h"

// The game, standing in "Dream Town".
class SceneryTest : public GameTest {
 protected:
  void SetUp() override {
    Start();
    Enter("Dream Town");
  }

  // From the menu.
  void Enter(const std::string& scene) {
    Manager().windows->Hide(GameWindow::Menu);
    Manager().InitScene(scene, "0");
    driver->RunSeconds(1);
  }

  void LeaveScene() {
    drive::Tap(*driver, "btn_backtoScenes");
    driver->RunSeconds(1);
  }

  static SquareColumn& Placer() { return *Manager().squareColumn; }
  // Valid until the scene is left, which destroys the terrain; ask again after entering.
  static engine::SceneObject& Terrain() { return *Placer().CurrentTerrain; }
  static engine::SceneObject& Eye() { return engine::Camera::Main()->Object(); }
};
