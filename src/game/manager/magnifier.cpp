// The magnifier: it takes the camera to the loneliest unpainted cell of the chosen number.

#include <algorithm>
#include <cstdint>
#include <unordered_set>

#include "engine/rendering/camera.h"
#include "game/cameras/camera_move.h"
#include "game/game_manager.h"
#include "game/manager/shortcuts.h"

using namespace engine;

namespace {

// Cells lie on whole numbers, and no model is as wide as these strides.
std::int64_t KeyOf(Vec3i place) { return place.x + place.y * 1031LL + place.z * 1031LL * 1031; }

void CountNeighbours(std::span<SceneBox* const> cells) {
  std::unordered_set<std::int64_t> places(2 * cells.size());
  for (const SceneBox* cell : cells) places.insert(KeyOf(cell->pos));

  for (SceneBox* cell : cells) {
    cell->adjacent = 0;
    for (const Vec3 step : {kRight, -kRight, kUp, -kUp, kForward, -kForward}) {
      cell->adjacent += places.contains(KeyOf(cell->pos + step));
    }
  }
}

}  // namespace

void GameManager::FindWithMagnifier() {
  SpendProp(Prop::Magnifier);
  Calculation(UnpaintedCells(CurrentNumber));
  PlayEffect("prompt");
}

void GameManager::Calculation(std::span<SceneBox* const> AllNumber_Magnifier) {
  CountNeighbours(AllNumber_Magnifier);
  // Only the two loneliest matter.
  std::vector<SceneBox*> adjs(std::min<size_t>(AllNumber_Magnifier.size(), 2));
  std::ranges::partial_sort_copy(AllNumber_Magnifier, adjs,
                                 [](const SceneBox* a, const SceneBox* b) { return a->CopareToadjacent(*b) < 0; });
  CameraMove_Magnifier(adjs);
}

// Of two cells that are equally lonely, one that the player cannot see yet is the better hint.
void GameManager::CameraMove_Magnifier(std::span<SceneBox* const> adjs) {
  if (adjs.empty()) return;
  const bool prefersSecond = adjs.size() > 1 && adjs[0]->adjacent == adjs[1]->adjacent && InView(*adjs[0]->boxtran) &&
                             !InView(*adjs[1]->boxtran);
  cameraMove->MoveTo_Magnifier(*adjs[prefersSecond ? 1 : 0]->boxtran);
}

bool GameManager::InView(const SceneObject& target) const {
  const Vec3 point = cameraMove->MainCamera->WorldToViewport(target.Position());
  return point.x > 0 && point.x < 1 && point.y > 0 && point.y < 1 && point.z > 0;
}
