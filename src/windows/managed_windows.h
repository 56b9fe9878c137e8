#pragma once

#include "game/game_windows.h"

// Carries the game's requests for windows to the window manager.
class ManagedWindows : public GameWindows {
 public:
  void Show(GameWindow window, std::optional<std::string> name) override;
  void Hide(GameWindow window) override;
  void SetLocked(GameWindow window, bool locked) override;
};
