#pragma once

#include <optional>
#include <string>

// The windows that the game itself opens and closes.
enum class GameWindow { Loading, Menu, Game, Guide, Time, Settlement, GameFinish, CreateScenery, Star };

// How the game reaches the windows, which stand above it. The first scene gives the game manager one.
class GameWindows {
 public:
  virtual ~GameWindows() = default;

  // With a name, the window gets show data that carries it.
  virtual void Show(GameWindow window, std::optional<std::string> name = std::nullopt) = 0;
  virtual void Hide(GameWindow window) = 0;

  // Does nothing to a window that has not been made.
  virtual void SetLocked(GameWindow window, bool locked) = 0;
};
