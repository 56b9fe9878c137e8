#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "play/harness/chance.h"
#include "play/harness/player.h"
#include "play/harness/referee.h"

// An impatient player with restless fingers, on a device that pauses, restarts and loses track of time. The seed
// decides all of it, and a referee looks at the game after every move.
class RandomPlayer {
 public:
  explicit RandomPlayer(int seed);

  // Each throws when the game breaks a rule.
  void MakeMove();
  // Shows that the game is not stuck: goes to the menu, opens a model and paints a cell of it.
  void ProveWayOn();

  // A line for each move, for the report of a failure.
  std::string Story() const;
  void Shot(std::string_view name) { player_.Shot(name); }

 private:
  enum class Place { Anywhere, Menu, Model, Scene };
  struct Move {
    std::string_view name;
    Place place;
    int weight;
    void (RandomPlayer::*make)();
  };
  static const Move kMoves[];

  Player StartGame();
  Player::Settings ChooseDevice();
  Player::Records InventPast();
  const Move& ChooseMove();
  Place Where() const;
  engine::Vec2 AnyPoint();
  engine::Vec2 AnyButton();
  std::string Try(std::string_view command);
  void Note(std::string_view text);
  void LiftRestingFinger();

  // Fingers
  void TapButton();
  void TapButtonTwice();
  void TapTwoButtons();
  void TapAnywhere();
  void Drag();
  void Pinch();
  void DragThreeFingers();
  void RestFinger();
  void TurnWheel();
  void PressBack();
  void Wait();

  // Play
  void OpenSmallModel();
  void EnterScene();
  void ChooseSceneModel();
  void TapWantedCell();
  void UseProp();
  void PaintSome();
  void PaintNearlyAll();
  void PaintAll();
  void Paint(int cells);

  // The device
  void Pause();
  void PauseInTouch();
  void JumpClock();
  void Restart();
  void Crash();

  Chance chance_;
  engine::Vec2 screen_{0};
  Player player_;
  Referee referee_{player_};
  GameState state_;
  std::optional<engine::Vec2> restingFinger_;
  std::vector<std::string> story_;
};
