#pragma once

#include <map>
#include <set>
#include <string>

#include "play/harness/player.h"

// Knows what must hold whatever a player does: nothing is reported as a failure, one screen shows at a time, no stock
// falls below zero and no painted cell is lost.
class Referee {
 public:
  explicit Referee(Player& player) : player_(player) {}

  // Throws when a rule is broken.
  GameState Check();

 private:
  struct Progress {
    int count = 0;
    std::set<int> ids;
  };

  void CheckCells(const GameState& state);

  Player& player_;
  std::map<std::string, Progress> seen_;  // By model.
  std::string modelBefore_;
};
