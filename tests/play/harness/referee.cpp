/*
 * Holds a snapshot of the game against fixed rules and against what earlier checks saw of the same
 * model. The first broken rule throws, with the state as JSON; otherwise the caller gets the
 * snapshot. Progress is kept per model, so a loss shows even after leaving and reopening it.
 */
#include "play/harness/referee.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/core/text.h"

namespace {

constexpr std::string_view kScreens[] = {"Panle_Menu", "Panle_Game", "Panel_Settlement", "Panel_GameFinish",
                                         "Panel_CreateScenery"};

void Require(bool holds, std::string_view rule, const GameState& state) {
  if (!holds) throw std::runtime_error(fmt::format("{}\n{}", rule, nlohmann::json(state).dump()));
}

bool IsHarmless(std::string_view line) { return line.empty() || line.starts_with("orvella: Saved the picture"); }

bool IsScreen(std::string_view window) { return std::ranges::count(kScreens, window) > 0; }

}  // namespace

GameState Referee::Check() {
  const GameState state = player_.State();
  const std::string errors = player_.Errors();
  Require(std::ranges::all_of(engine::Split(errors, '\n'), IsHarmless), errors, state);
  Require(std::ranges::count_if(state.windows, IsScreen) <= 1, "two screens show at once", state);
  Require(std::min({state.steps, state.bucket, state.magnifier, state.bomb}) >= 0, "a stock is below zero", state);
  Require(state.painted <= state.total, "more cells are painted than there are", state);
  CheckCells(state);
  return state;
}

void Referee::CheckCells(const GameState& state) {
  // Swapped before the early return, so a model reopened after none was open has its cells
  // compared even at an unchanged count.
  const bool isSameModel = std::exchange(modelBefore_, state.model) == state.model;
  if (state.model.empty()) return;

  Progress& seen = seen_[state.model];
  if (isSameModel && state.painted == seen.count) return;
  Require(state.painted >= seen.count, fmt::format("{} cells were painted before", seen.count), state);
  // Without a cell list the ids stay older than this count, which still serves: later cells must
  // include them.
  seen.count = state.painted;

  // A finished model lists no cells, nor does one that is being left.
  const std::vector<Cell> cells = player_.Cells();
  if (cells.empty()) return;
  std::set<int> ids;
  for (const Cell& cell : cells) {
    if (cell.painted) ids.insert(cell.id);
  }
  // With cells 3 and 7 seen before, 3 and 9 fail here although the count is still 2.
  Require(std::ranges::includes(ids, seen.ids), "a painted cell is blank again", state);
  Require(std::ssize(ids) == state.painted, fmt::format("{} cells are painted, not as counted", ids.size()), state);
  seen.ids = std::move(ids);
}
