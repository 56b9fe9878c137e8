// The bomb: it paints rings of cells, whatever their numbers.

#include <utility>

#include "engine/rendering/camera.h"
#include "game/cameras/camera_move.h"
#include "game/game_manager.h"
#include "game/manager/shortcuts.h"

using namespace engine;

namespace {

// How many cells the blast reaches along each axis.
constexpr int kReach = 5;

// Each ring holds the cells from the first distance up to, but not at, the second.
constexpr struct Ring {
  float delay;
  int from, below;

  bool Holds(int dx, int dy) const { return dx * dx + dy * dy >= from * from && dx * dx + dy * dy < below * below; }
} kRings[] = {{0.02f, 0, 2}, {0.03f, 2, 3}, {0.04f, 3, 4}, {0.04f, 4, 5}, {0.04f, 5, 7}};

}  // namespace

void GameManager::Boom(Vec3 point) {
  IsUseBoom = isBoomPaid_ = false;
  num = CurrentNumber;
  PlayEffect("boo");
  StartTask("_Boom", _Boom(point));
}

Task GameManager::_Boom(Vec3 point) {
  boom_effect = true;
  for (const Ring& ring : kRings) {
    co_await Seconds(ring.delay);
    for (int dx = -kReach; dx <= kReach; ++dx) {
      for (int dy = -kReach; dy <= kReach; ++dy) {
        if (ring.Holds(dx, dy)) ShotColor(cameraMove->MainCamera->WorldToScreen(point + Vec3(dx, dy, 0)));
      }
    }
  }
  CurrentNumber = num;
  UseBooming = boom_effect = isShotColor = false;
  std::exchange(isBoomPaid_, false) ? ReFlash(static_cast<int>(Prop::Bomb)) : SpendProp(Prop::Bomb);
  KeepPaintedWithProps();
}

// A bomb's cells that are kept before it ends, by a finish or a pause, are kept with the bomb spent, as they would be
// at its end. Its button shows the new count at the end all the same.
void GameManager::PayForBoomAtWork() {
  if (!boom_effect || std::exchange(isBoomPaid_, true)) return;
  --Stock(Prop::Bomb);
}
