// From the player's finger to a painted cell.

#include <cmath>
#include <utility>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/physics/ray_cast.h"
#include "engine/rendering/camera.h"
#include "engine/rendering/mesh_view.h"
#include "engine/ui/pointer/pointer_system.h"
#include "game/cameras/camera_move.h"
#include "game/game_manager.h"
#include "game/manager/shortcuts.h"

using namespace engine;

namespace {

// A tap is tried where it fell, then a little to the left, right, above and below.
constexpr Vec2 kTapAttempts[] = {{0, 0}, {-1, 0}, {1, 0}, {0, 1}, {0, -1}};

// Past the first fifth of the zoom, the numbers come in half as fast again.
float NumberAlphaAt(float zoomWeight) {
  const float weight = Clamp01(zoomWeight);
  return weight > 0.2f ? 1.5f * weight : weight;
}

// An unpainted cell of another number: its grey, paled towards white as the camera comes in.
Color GreyTint(float grey, float alpha) { return Color8::From(Lerp(Color::Grey(grey), kWhite, alpha)); }

}  // namespace

void GameManager::OnFrame() {
  if (Input::TouchCount() <= 1 && !boom_effect && Input::PointerPressed()) {
    // A drag belongs to what its press began on: one from a button neither paints nor pans.
    beganOnWindow = IsTouchedUI();
    PaintTap(Input::PointerPosition());
  }
  if (!ISblank) return;
  const bool paintsAlong = !beganOnWindow && Input::TouchCount() <= 1 && !boom_effect;
  if (paintsAlong && Input::PointerHeld()) PaintDrag(Input::PointerPosition());
  if (Input::PointerReleased()) isShotColor = ISblank = false;
}

void GameManager::PaintTap(Vec2 point) {
  ISblank =
      std::ranges::any_of(kTapAttempts, [&](Vec2 aside) { return ShotColor(point + aside * float(Colordistance)); });
  dis = point;
}

// Samples the way from where the finger was up to, but not at, where it is: the next frame begins there.
void GameManager::PaintDrag(Vec2 to) {
  const Vec2 from = std::exchange(dis, to);
  const int samples = static_cast<int>(std::ceil(glm::distance(from, to) / DIS));
  for (int i = 0; i < samples; ++i) ShotColor(Lerp(from, to, float(i) / samples));
}

bool GameManager::ShotColor(Vec2 point) {
  if (Input::TouchCount() > 1) return true;
  if (IsTouchedUI()) {
    isShotColor = false;
    return true;
  }
  SceneBox* cell = PaintableCellAt(point);
  if (!cell) return isShotColor = false;

  if (boom_effect) CurrentNumber = cell->number;
  curentState = CurentState::GamingState;

  if (!UsePaintbucketing) {
    isShotColor = true;
  } else if (IsUseBoom) {
    Boom(cell->boxtran->Position());
    isShotColor = false;
  } else if (IsUsePainBucket) {
    GetAllNumber(CurrentNumber);
    isShotColor = false;
    PlayEffect("paint");
  } else if (UseBooming || SpendBrushStep()) {
    Paint(*cell);
    isShotColor = true;
  }
  return true;
}

bool GameManager::IsTouchedUI() const {
  return Input::TouchCount() > 0 && PointerSystem::IsOverInterface(Input::Touches().front().finger);
}

SceneBox* GameManager::PaintableCellAt(Vec2 point) {
  const std::optional<RayHit> hit = CastRay(cameraMove->MainCamera->RayThrough(point));
  if (!hit || hit->Object().Tag() != "box") return nullptr;
  if (cameraMove->Cameraoptical() <= SoBolck || !FlashSceneing) return nullptr;

  SceneBox* cell = ValueOrDefault(boxdir, &hit->Object());
  if (!cell) {
    Log::Info("有空的ID");
    return nullptr;
  }
  return !cell->IsColouring && (cell->number == CurrentNumber || UseBooming) ? cell : nullptr;
}

bool GameManager::SpendBrushStep() {
  PlayEffect("color");
  if (!WatchADforStep()) {
    GameRespons::ShowPopStepAD();
    return false;
  }
  GameRespons::UpdatenumberUI(--stepnum);
  return true;
}

void GameManager::Paint(SceneBox& cell) {
  const bool fillsLayer = ++CurrentCount == CurrentScene;
  Voxels().PaintedBlock(cell.pos);
  Voxels().SubmitPaintedChunkColors();
  GameRespons::ShotColor(std::stoi(cell.number), fillsLayer, UseBooming);

  cell.IsColouring = 1;
  ForgetUnpainted(cell);
  GameRespons::ShowAllPro(ProgressAt(++colorend));
  RecordPoint(cell.id);
  if (fillsLayer) NextScene();
}

void GameManager::ChooseNumber(int number) {
  num = CurrentNumber = std::to_string(number);
  ShowCurrentColorforSelect();
}

// From afar the unpainted cells show the picture in grey; closer in they pale to white and show their numbers.
void GameManager::ShowCurrentColorforSelect() {
  const float alpha = NumberAlphaAt(cameraMove->Cameraoptical());
  GameRespons::OnNumberAlpha(alpha);

  // A new number alone changes the look of its own cells and of the last number's: on a large face a few percent.
  const bool numberAlone = shownTint_ && shownTint_->alpha == alpha && shownTint_->chosen == color;
  if (!numberAlone) {
    for (const SceneBox* cell : SceneBoxs) TintCell(*cell, alpha);
  } else if (shownTint_->number != CurrentNumber) {
    // The cells of a number mostly share their colour, and so their grey.
    TintUnpainted(shownTint_->number, [alpha, grey = -1.0f, tint = Color()](const TintedCell& cell) mutable {
      if (cell.grey != grey) tint = GreyTint(grey = cell.grey, alpha);
      return tint;
    });
    TintUnpainted(CurrentNumber, [chosen = Color(color)](const TintedCell&) { return chosen; });
  }
  Voxels().SubmitPaintedChunkColors();
  shownTint_ = ShownTint{CurrentNumber, color, alpha};
}

void GameManager::TintCell(const SceneBox& cell, float alpha) {
  if (cell.IsColouring) return;
  Voxels().ChangeBlockColor(cell.pos, cell.number == CurrentNumber ? Color(color) : GreyTint(cell.colorGary.x, alpha));
}

// The choice of tint is made once for the number, not for each of its cells.
template <class Tint>
void GameManager::TintUnpainted(const std::string& number, Tint tint) {
  const auto cells = unpaintedByNumber_.find(number);
  if (cells == unpaintedByNumber_.end()) return;
  VoxelManager::Tinting tinting;
  for (const TintedCell& cell : cells->second) tinting.Tint(cell.place, tint(cell));
}

void GameManager::ClearUnpainted() {
  for (auto& [number, cells] : unpaintedByNumber_) {
    for (const TintedCell& listed : cells) listed.cell->unpaintedSlot = -1;
  }
  unpaintedByNumber_.clear();
  shownTint_.reset();
}

void GameManager::ListUnpainted(SceneBox& cell) {
  std::vector<TintedCell>& cells = unpaintedByNumber_[cell.number];
  cell.unpaintedSlot = static_cast<int>(cells.size());
  cells.push_back({Voxels().PlaceOf(cell.pos), cell.colorGary.x, &cell});
}

void GameManager::ForgetUnpainted(SceneBox& cell) {
  const auto listed = unpaintedByNumber_.find(cell.number);
  if (cell.unpaintedSlot < 0 || listed == unpaintedByNumber_.end()) return;
  std::vector<TintedCell>& cells = listed->second;
  cells[cell.unpaintedSlot] = cells.back();
  cells[cell.unpaintedSlot].cell->unpaintedSlot = cell.unpaintedSlot;
  cells.pop_back();
  cell.unpaintedSlot = -1;
}

void GameManager::ChangeColor(const SceneBox& cell, Color tint) {
  cell.boxtran->Require<MeshView>().overrides.SetColor("_Color", tint);
  Voxels().ChangeBlockColor(cell.pos, tint);
}

void GameManager::ChangeTextAlpha(SceneObject& quad, float alpha) {
  quad.Require<MeshView>().overrides.SetFloat("_NumberAlpha", alpha);
}

void GameManager::ChangeTextNumber(SceneObject& quad, int number) {
  quad.Require<MeshView>().overrides.SetFloat("_Number", static_cast<float>(number));
}
