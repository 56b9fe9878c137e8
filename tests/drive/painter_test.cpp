// What the driver's painter answers when it cannot paint: a refusal when the game rightly allows no painting, and a
// fault when it should allow it and does not.

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <ranges>

#include "drive/commands.h"
#include "drive/driver.h"
#include "drive/elements.h"
#include "engine/device/device.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/screen_space.h"
#include "game/cameras/camera_move.h"
#include "game/game_manager.h"
#include "support/child_process.h"
#include "support/temporary_folder.h"

namespace {

using namespace engine;
constexpr double kPatienceSeconds = 10;
constexpr double kRevealSeconds = 2;

bool IsInMenu() { return drive::IsVisible("Panel_Menu") && !drive::IsVisible("Panel_Loading"); }

Vec2 CentreOf(std::string_view button) {
  for (const Button* found : Scene::FindComponents<Button>()) {
    if (found->Object().Name() == button) return ScreenRect(found->Object()).Center();
  }
  ADD_FAILURE() << "there is no button " << button;
  return {};
}

bool Says(const drive::Answer& answer, std::string_view reason) {
  return !answer.value("ok", true) && answer.value("error", "").find(reason) != std::string::npos;
}

MATCHER_P(IsRefusal, reason, fmt::format("is a refusal that says \"{}\"", reason)) {
  return Says(arg, reason) && !arg.contains("fault");
}

MATCHER_P(IsFault, reason, fmt::format("is a fault that says \"{}\"", reason)) {
  return Says(arg, reason) && arg.value("fault", false);
}

class PainterTest : public testing::Test {
 protected:
  void SetUp() override {
    driver.emplace(launch_, drive::Graphics::None);
    ASSERT_TRUE(driver->RunUntil(IsInMenu, kPatienceSeconds));
    driver->RunSeconds(0.5);
    Manager().GetuserDate().IsGuide = true;
  }

  void TearDown() override {
    driver->Quit();
    EXPECT_EQ(driver->ExitCode(), EXIT_SUCCESS);
  }

  void Open(const std::string& model) {
    drive::Tap(*driver, "Panel_Menu/" + model);
    driver->RunSeconds(kRevealSeconds);
    ASSERT_TRUE(drive::IsVisible("Panel_Game"));
  }

  drive::Answer Do(std::string_view command) { return drive::Execute(*driver, command); }

  void Touch(int finger, std::string_view phase, Vec2 point) {
    ASSERT_TRUE(Do(fmt::format("touch {} {} {} {}", finger, phase, point.x, point.y)).value("ok", false));
  }

  // The last unpainted cell of the chosen colour: the painter's strokes begin at the first.
  static const SceneBox& WantedCell() {
    const auto cells = Manager().Cells() | std::views::reverse;
    const auto wanted = std::ranges::find_if(
        cells, [](const SceneBox* cell) { return !cell->IsColouring && cell->number == Manager().CurrentNumber; });
    EXPECT_NE(wanted, cells.end());
    return **wanted;
  }

  static GameManager& Manager() { return GameManager::Instance(); }
  static CameraMove& Rig() { return *Manager().cameraMove; }

  std::optional<drive::Driver> driver;

 private:
  TemporaryFolder data_;
  app::Launch launch_{
      {.data = data_.Path(), .resources = Built("resources"), .settings = {"seed=1", "language=en_US"}}};
};

TEST_F(PainterTest, WithNoModelOpenItRefusesPlainly) {
  EXPECT_THAT(Do("paint"), IsRefusal("no model is open for painting"));
  EXPECT_THAT(Do("paint 3"), IsRefusal("no model is open for painting"));
}

// As in a game where a finger rested on the return button and lifted just before the painting: the model goes while
// the painter waits for the palette to choose the first colour.
TEST_F(PainterTest, AModelThatIsLeftUnderItIsARefusal) {
  drive::Tap(*driver, "Panel_Menu/scooter");
  ASSERT_TRUE(driver->RunUntil([] { return Manager().FlashSceneing; }, kPatienceSeconds));
  driver->Press(CentreOf("Btn_Return"));
  driver->Lift();
  EXPECT_THAT(Do("paint"), IsRefusal("no model is open for painting"));
  EXPECT_TRUE(IsInMenu());
}

TEST_F(PainterTest, APaletteWithoutTheColourOfTheCellsThatAreLeftIsAFault) {
  Open("strawberry");
  const int painted = Manager().PaintedCellCount();
  // The palette loses its buttons; the colour that is chosen already can still be painted.
  for (Label* label : Scene::FindComponents<Label>()) {
    SceneObject* button = label->Object().Parent();
    if (button && button->Tag() == "UI_Color") button->SetActive(false);
  }
  EXPECT_THAT(Do("paint"), IsFault("the palette has no colour for the cells that are left"));
  EXPECT_GT(Manager().PaintedCellCount(), painted);
  EXPECT_LT(Manager().PaintedCellCount(), Manager().TotalCellCount());
}

// As a player whose two fingers slide side by side from the model onto the prop buttons and lift there. The view takes
// them for a pinch, which does not zoom, and takes no gestures while they are over the buttons, so it never sees the
// pinch end; the next finger pans all the same.
TEST_F(PainterTest, AfterAPinchThatEndsOverTheButtonsItStillPans) {
  Open("kitten");
  ASSERT_TRUE(Do("paint 9").value("ok", false));
  const Vec2 ends[] = {CentreOf("Btn_Paintbucket"), CentreOf("Btn_Boom")};
  const Vec2 slide{0, Device::Screen().y / 3.0f};
  for (int frame = 0; frame <= 4; ++frame) {
    for (int finger : {0, 1}) Touch(finger, frame == 0 ? "down" : "move", ends[finger] + slide * (1 - frame / 4.0f));
    driver->RunFrames();
  }
  for (int finger : {0, 1}) Touch(finger, "up", ends[finger]);
  driver->RunFrames();

  const drive::Answer answer = Do("paint");
  EXPECT_TRUE(answer.value("ok", false)) << answer.dump();
  EXPECT_EQ(Manager().PaintedCellCount(), Manager().TotalCellCount());
}

// What no player could paint stays a fault, however the painter zooms and pans.
struct OutOfReach {
  const char* name;
  void (*put)(const SceneBox& cell);
};

void MoveFarBeyondAnyPan(const SceneBox& cell) {
  cell.boxtran->SetPosition(cell.boxtran->Position() + Vec3(1e5f, 0, 0));
}
void LetNoTouchHit(const SceneBox& cell) { cell.collider->SetEnabled(false); }

class UnreachableCellTest : public PainterTest, public testing::WithParamInterface<OutOfReach> {};

TEST_P(UnreachableCellTest, IsAFault) {
  Open("strawberry");
  GetParam().put(WantedCell());
  const int painted = Manager().PaintedCellCount();
  EXPECT_THAT(Do("paint"), IsFault("cannot be reached"));
  // The cells in reach are painted first.
  EXPECT_GT(Manager().PaintedCellCount(), painted);
}

INSTANTIATE_TEST_SUITE_P(Cell, UnreachableCellTest,
                         testing::Values(OutOfReach{"FarBeyondAnyPan", MoveFarBeyondAnyPan},
                                         OutOfReach{"InViewButNoTouchHitsIt", LetNoTouchHit}),
                         [](const auto& info) { return std::string(info.param.name); });

// Once thought to be the game's refusal: an open model that stays stuck.
TEST_F(PainterTest, AModelThatStaysOpenAndTakesNoPaintIsAFault) {
  Open("strawberry");
  // As a magnifier's flight that never ends would leave it.
  Rig().isMoveing_Magnifier = false;
  EXPECT_THAT(Do("paint"), IsFault("the magnifier's flight has not ended"));
}

}  // namespace
