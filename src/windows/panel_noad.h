/*
 * Shows a notice over a black mask at the Top2 level and hides it on a click on either "watch" or
 * "close", neither of which starts a video.
 */
#pragma once

#include "framework/ui/base_window.h"

// Tells the player that no video is ready.
class Panel_noad : public Game::UI::BaseWindow {
 public:
  static constexpr Game::UI::UIResPathAttribute kResPath{"UIPrefabs/Common/Panel_noad"};

 private:
  void OnInitProperty(Game::UI::UIWindowProperty& property) override {
    property = {Game::UI::UIWindowType::Top2, Game::UI::UIWindowBgMaskMode::Black};
  }

  void OnClickCollider(engine::SceneObject& go) override {
    if (go.Name() == "watch" || go.Name() == "close") Hide();
  }
};
