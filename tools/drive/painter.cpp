#include "drive/painter.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "drive/elements.h"
#include "engine/device/device.h"
#include "engine/input/input.h"
#include "engine/rendering/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/label.h"
#include "engine/ui/pointer/pointer_system.h"
#include "framework/ui/ui_manager.h"
#include "game/cameras/camera_move.h"
#include "game/game_manager.h"
#include "windows/panle_loading.h"

namespace drive {
namespace {

using namespace engine;
using Cells = std::vector<const SceneBox*>;

// Long enough for the game to start, open a model and reveal it, or for a prop to do its work.
constexpr double kReadySeconds = 30;
// Longer than the palette takes to choose the next colour by itself.
constexpr double kPaletteSeconds = 0.5;
// How many rounds in a row may paint nothing: enough to pan across the largest model from the closest zoom.
constexpr int kMostIdleRounds = 24;

// More than one notch of the wheel takes from the zoom weight.
constexpr float kWeightPerNotch = 0.05f;
constexpr int kMostNotches = 300;

// As shares of the screen: the longest pan, and how far from the middle it may be made.
constexpr Vec2 kLongestPan{0.7f, 0.4f};
constexpr Vec2 kPanLeeway{0.1f, 0.05f};
constexpr int kPanPlaces = 4;
// The model follows the finger by two thirds of the way in a frame.
constexpr int kPanFrames = 4;
// A press this many pixels from a cell cannot be taken for one on it.
constexpr float kClearance = 6;

GameManager& Manager() { return GameManager::Instance(); }
CameraMove& Rig() { return *Manager().cameraMove; }
Vec2 ScreenMiddle() { return Vec2(Device::Screen()) / 2.0f; }

bool IsFree(Vec2 point) { return Rect{{1, 1}, Device::Screen() - 1}.Contains(point) && !PointerSystem::Raycast(point); }

bool IsFinished() { return Manager().PaintedCellCount() >= Manager().TotalCellCount(); }

// A model is open, though it may not take paint yet. One that is being left is not: its window, with the palette, has
// closed, and the loading window covers it until it goes.
bool IsOpen() {
  const GameManager& game = Manager();
  const auto* windows = Game::UI::UIManager::InstanceNotAutoCreate();
  return game.curentGameScene == GameScene::ColouringScene && game.Loading && game.boxs && windows &&
         !windows->IsWindowShown<Panle_Loading>();
}

// Why an open model that is not finished takes no paint, or nothing.
std::optional<std::string> WhyBusy() {
  if (!Manager().FlashSceneing) return "its cells are still appearing";
  if (!Manager().IsUseprop()) return "a prop is still at work";
  if (!Rig().isMoveing_Magnifier) return "the magnifier's flight has not ended";
  return std::nullopt;
}

bool IsReady() { return IsOpen() && (IsFinished() || !WhyBusy()); }

// The unpainted cells of the chosen number.
Cells Wanted() {
  Cells wanted;
  for (const SceneBox* cell : Manager().Cells()) {
    if (!cell->IsColouring && cell->number == Manager().CurrentNumber) wanted.push_back(cell);
  }
  return wanted;
}

// The points at which a stroke over these cells turns: the two ends of each row, to and fro.
std::vector<Vec2> Zigzag(Cells cells) {
  std::ranges::sort(cells, {}, [](const SceneBox* cell) { return std::pair(cell->pos.y, cell->pos.x); });
  std::vector<Vec2> turns;
  for (auto first = cells.begin(); first != cells.end();) {
    const auto end = std::find_if(first, cells.end(), [&](auto* cell) { return cell->pos.y != (*first)->pos.y; });
    Vec2 start = ScreenCentreOf(**first), finish = ScreenCentreOf(**(end - 1));
    if (!turns.empty() && glm::distance(turns.back(), finish) < glm::distance(turns.back(), start)) {
      std::swap(start, finish);
    }
    turns.push_back(start);
    if (finish != start) turns.push_back(finish);
    first = end;
  }
  return turns;
}

// A free point from which a drag by `step` pans, and does not paint.
std::optional<Vec2> PanStart(Vec2 step, const Cells& wanted) {
  const float cellSize = Device::Screen().y / (2 * Rig().MainCamera->orthographicSize);
  const auto wouldPaint = [&](Vec2 point) {
    return std::ranges::any_of(wanted, [&](const SceneBox* cell) {
      return glm::all(glm::lessThan(glm::abs(ScreenCentreOf(*cell) - point), Vec2(cellSize / 2 + kClearance)));
    });
  };
  const Vec2 spacing = Vec2(Device::Screen()) * kPanLeeway / float(kPanPlaces);
  for (int row = -kPanPlaces; row <= kPanPlaces; ++row) {
    for (int column = -kPanPlaces; column <= kPanPlaces; ++column) {
      const Vec2 start = ScreenMiddle() - step / 2.0f + spacing * Vec2(column, row);
      if (IsFree(start) && IsFree(start + step) && !wouldPaint(start)) return start;
    }
  }
  return std::nullopt;
}

SceneObject* PaletteButton(const std::string& number) {
  for (const Label* label : Scene::FindComponents<Label>()) {
    SceneObject* button = label->Object().Parent();
    if (button && button->Tag() == "UI_Color" && label->Text() == number) return button;
  }
  return nullptr;
}

// Tells what keeps the painting from going on: the game's refusal, or its fault.
[[noreturn]] void ThrowStuck() {
  if (!IsOpen()) throw DriveError("no model is open for painting");
  if (!Manager().WatchADforStep()) throw DriveError("there are no brush steps left");
  if (const SceneObject* cover = PointerSystem::Raycast(ScreenMiddle())) {
    throw DriveError("{} covers the model", PathOf(*cover));
  }
  throw DriveFault("the cells of number {} cannot be reached", Manager().CurrentNumber);
}

class Painter {
 public:
  explicit Painter(Driver& driver) : driver_(driver) {}

  void Paint(std::optional<int> cells) {
    WaitUntilReady();
    const int total = Manager().TotalCellCount();
    goal_ = Manager().PaintedCellCount() + std::min(cells.value_or(total), total);
    for (int idleRounds = 0; Left() > 0;) {
      const int leftBefore = Left();
      Round();
      WaitUntilReady();
      idleRounds = Left() < leftBefore ? 0 : idleRounds + 1;
      if (idleRounds > kMostIdleRounds) ThrowStuck();
    }
  }

 private:
  int Left() const { return IsFinished() ? 0 : goal_ - Manager().PaintedCellCount(); }

  // A model that has been open for so long and still takes no paint is stuck.
  void WaitUntilReady() {
    if (driver_.Game().IsPaused()) throw DriveError("the game is paused");
    if (driver_.RunUntil(IsReady, kReadySeconds)) return;
    if (driver_.HasEnded()) throw DriveError("the game has ended");
    if (!IsOpen()) throw DriveError("no model is open for painting");
    throw DriveFault("the model has taken no paint for {} s: {}", kReadySeconds,
                     WhyBusy().value_or("the driver cannot tell why"));
  }

  // Does the one thing that is needed next.
  void Round() {
    const Cells wanted = Wanted();
    if (wanted.empty()) return ChooseColour();
    if (Rig().Cameraoptical() <= Manager().SoBolck) return ZoomIn();

    Cells inReach = wanted;
    std::erase_if(inReach, [](const SceneBox* cell) { return !IsFree(ScreenCentreOf(*cell)); });
    if (inReach.empty()) return CanZoomOut() ? ZoomOut() : PanTowards(wanted);

    // A stroke paints whatever of its number it crosses, so it could overshoot a count.
    std::ssize(wanted) <= Left() ? Stroke(Zigzag(std::move(inReach))) : TapEach(inReach);
  }

  // The palette may choose by itself. When the model goes, or a layer ends, or a prop begins its work, the next round
  // waits until it takes paint again.
  void ChooseColour() {
    if (driver_.RunUntil([] { return !IsReady() || !Wanted().empty(); }, kPaletteSeconds)) return;
    const auto cells = Manager().Cells();
    const auto unpainted = std::ranges::find(cells, 0, &SceneBox::IsColouring);
    if (unpainted == cells.end()) {
      throw DriveFault("every cell of the layer is painted, but only {} of the model's {} are",
                       Manager().PaintedCellCount(), Manager().TotalCellCount());
    }
    SceneObject* button = PaletteButton((*unpainted)->number);
    if (!button) {
      throw DriveFault("the palette has no colour for the cells that are left, such as those of number {}",
                       (*unpainted)->number);
    }
    Tap(driver_, *button);
  }

  // The widest zoom that paints shows the most cells.
  static bool CanZoomOut() {
    return Rig().Cameraoptical() - kWeightPerNotch > Manager().SoBolck &&
           Rig().MainCamera->orthographicSize + kWeightPerNotch * Rig().CanPaint < Rig().MaxSize;
  }
  void ZoomIn() {
    TurnWheel(1, [] { return Rig().Cameraoptical() <= Manager().SoBolck; });
  }
  void ZoomOut() { TurnWheel(-1, CanZoomOut); }

  void TurnWheel(float notch, bool (*isNeeded)()) {
    if (!IsFree(ScreenMiddle())) ThrowStuck();
    Input::FeedHover(ScreenMiddle());
    for (int notches = 0; notches < kMostNotches && isNeeded(); ++notches) {
      Input::FeedWheel(notch);
      driver_.RunFrames();
    }
  }

  // Brings the nearest of the cells towards the middle.
  void PanTowards(const Cells& wanted) {
    const auto way = [](const SceneBox* cell) { return ScreenMiddle() - ScreenCentreOf(*cell); };
    const SceneBox* nearest = std::ranges::min(wanted, {}, [&](auto* cell) { return glm::length(way(cell)); });
    const Vec2 longest = Vec2(Device::Screen()) * kLongestPan;
    const Vec2 step = glm::clamp(way(nearest), -longest, longest);
    const std::optional<Vec2> start = PanStart(step, wanted);
    if (!start) ThrowStuck();
    Press(*start);
    driver_.MoveTo(*start + step);
    driver_.RunFrames(kPanFrames);
    driver_.Lift();
  }

  // A stroke paints up to, but not at, the finger. So it ends with a pixel's move, which also keeps it from being
  // taken for the tap that zooms in.
  void Stroke(std::span<const Vec2> turns) {
    const std::string number = Manager().CurrentNumber;
    const auto goesOn = [&] { return Manager().CurrentNumber == number && !Manager().IsTouchedUI() && IsReady(); };
    Press(turns.front());
    Vec2 finger = turns.front();
    for (const Vec2 turn : turns.subspan(1)) {
      if (goesOn()) driver_.MoveTo(finger = turn);
    }
    driver_.MoveTo(finger + Vec2(0, 1));
    driver_.Lift();
  }

  // A player's finger is up for a frame at least before it comes down again.
  void Press(Vec2 point) {
    if (!Input::Touches().empty()) driver_.RunFrames();
    driver_.Press(point);
  }

  void TapEach(const Cells& cells) {
    for (const SceneBox* cell : cells) {
      const Vec2 centre = ScreenCentreOf(*cell);
      if (Left() <= 0 || cell->number != Manager().CurrentNumber || !IsFree(centre)) return;
      Stroke({&centre, 1});
      if (!cell->IsColouring || !IsReady()) return;
    }
  }

  Driver& driver_;
  int goal_ = 0;
};

}  // namespace

Vec2 ScreenCentreOf(const SceneBox& cell) { return Rig().MainCamera->WorldToScreen(cell.boxtran->Position()); }

void Paint(Driver& driver, std::optional<int> cells) { Painter(driver).Paint(cells); }

}  // namespace drive
