#pragma once

#include "framework/ui/base_window.h"

// Covers the game while it starts, opens a model or changes scene. All that it shows comes from its template.
class Panle_Loading : public Game::UI::BaseWindow {
 public:
  static constexpr Game::UI::UIResPathAttribute kResPath{"UIPrefabs/Common/Panel_Loading"};

  // Neither has anything to do: the window manager shows and hides the window.
  void ShowLoadingUI() {}
  void CloseLoadingUI() {}

 private:
  void OnInitProperty(Game::UI::UIWindowProperty& property) override {
    property.windowType = Game::UI::UIWindowType::Top;
  }
};
