// What the driver's painter answers when it cannot paint: a refusal when the game rightly allows no painting, and a
// fault when it should allow it and does not.

#include <gmock/gmock.h>

#include <cstdlib>
#include <optional>

#include "drive/commands.h"
#include "drive/driver.h"
#include "drive/elements.h"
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

// Once thought to be the game's refusal: an open model that stays stuck.
TEST_F(PainterTest, AModelThatStaysOpenAndTakesNoPaintIsAFault) {
  Open("strawberry");
  // As a magnifier's flight that never ends would leave it.
  Rig().isMoveing_Magnifier = false;
  EXPECT_THAT(Do("paint"), IsFault("the magnifier's flight has not ended"));
}

}  // namespace
