#pragma once

// What the player is doing. The numbers are stored with the player's record.
enum class CurentState { UIState = 0, GamingState = 1, GamOverState = 2, NUll = 3 };

// Which of the game's three views is on the screen.
enum class GameScene { MainUIScene = 0, ColouringScene = 1, CreatScene = 2 };
