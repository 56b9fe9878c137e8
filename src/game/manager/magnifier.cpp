// The magnifier: it takes the camera to the loneliest unpainted cell of the chosen number.

#include <algorithm>
#include <tuple>

#include "engine/rendering/camera.h"
#include "game/cameras/camera_move.h"
#include "game/game_manager.h"
#include "game/manager/shortcuts.h"

using namespace engine;

namespace {

using Place = std::tuple<float, float, float>;

Place PlaceAt(Vec3 position) { return {position.x, position.y, position.z}; }

void CountNeighbours(std::span<SceneBox* const> cells) {
  std::vector<Place> places;
  for (const SceneBox* cell : cells) places.push_back(PlaceAt(cell->pos));
  std::ranges::sort(places);

  for (SceneBox* cell : cells) {
    cell->adjacent = 0;
    for (const Vec3 step : {kRight, -kRight, kUp, -kUp, kForward, -kForward}) {
      cell->adjacent += std::ranges::binary_search(places, PlaceAt(cell->pos + step));
    }
  }
}

}  // namespace

void GameManager::FindWithMagnifier() {
  SpendProp(Prop::Magnifier);
  Calculation(UnpaintedCells(CurrentNumber));
  PlayEffect("prompt");
}

void GameManager::Calculation(std::vector<SceneBox*> AllNumber_Magnifier) {
  CountNeighbours(AllNumber_Magnifier);
  std::ranges::stable_sort(AllNumber_Magnifier,
                           [](const SceneBox* a, const SceneBox* b) { return a->CopareToadjacent(*b) < 0; });
  CameraMove_Magnifier(AllNumber_Magnifier);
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
