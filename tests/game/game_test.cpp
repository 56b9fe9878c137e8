/*
 * Starts, leaves and ends a game that runs inside the test process. Waiting means running the
 * driver until the menu shows without its loading panel; when ten seconds do not bring that about,
 * the test fails.
 */
#include "game/game_test.h"

#include <cstdlib>

#include "drive/elements.h"

namespace {

constexpr double kPatienceSeconds = 10;
constexpr double kRevealSeconds = 2;

bool IsInMenu() { return drive::IsVisible("Panel_Menu") && !drive::IsVisible("Panel_Loading"); }

}  // namespace

void GameTest::TearDown() {
  // A test that never started the game has nothing to quit.
  if (!driver) return;
  driver->Quit();
  EXPECT_EQ(driver->ExitCode(), EXIT_SUCCESS);
}

void GameTest::Start() {
  driver.emplace(launch_, drive::Graphics::None);
  ASSERT_TRUE(driver->RunUntil(IsInMenu, kPatienceSeconds));
  driver->RunSeconds(0.5);
  Manager().GetuserDate().IsGuide = true;
}

void GameTest::Open(const std::string& model) {
  if (!driver) Start();
  drive::Tap(*driver, "Panel_Menu/" + model);
  driver->RunSeconds(kRevealSeconds);
}

void GameTest::Leave() {
  GameRespons::Btn_Return(0);
  ASSERT_TRUE(driver->RunUntil(IsInMenu, kPatienceSeconds));
  driver->RunSeconds(0.5);
}
