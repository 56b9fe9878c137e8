// Models and saved states that the shipped content and an ordinary sitting do not bring about.

#include "data/saves/record_store.h"
#include "drive/elements.h"
#include "drive/painter.h"
#include "engine/core/files.h"
#include "engine/rendering/mesh_view.h"
#include "framework/ui/ui_manager.h"
#include "game/game_test.h"
#include "game/manager/cell_check.h"
#include "windows/panel_time.h"

namespace {

using namespace engine;
using namespace testing;

TEST(CellCheck, RefusesWhatThePaletteCouldNotPaintToTheEnd) {
  // Blue has number 2 in layer "0" and red has it in layer "1", and that passes: numbers and
  // colours have to match one to one within a layer, not across layers. With a palette of 3,
  // number 2 still fits and 3 is already past it.
  const VoxelInfo red{.Index = 1, .r = 255}, blue{.Index = 2, .b = 255};
  EXPECT_EQ(WhyUnpaintable({{"0", {red, blue, red}}, {"1", {{.Index = 2, .r = 255}}}}, 3), std::nullopt);

  const std::pair<const char*, CellMap> refused[] = {
      {"no layer", {}},
      {"an empty layer", {{"0", {}}}},
      {"a gap between layers", {{"0", {red}}, {"2", {red}}}},
      {"a number past the palette", {{"0", {{.Index = 3}}}}},
      {"a negative number", {{"0", {{.Index = -1}}}}},
      {"one number for two colours", {{"0", {red, {.Index = 1, .b = 255}}}}},
      {"one colour for two numbers", {{"0", {red, {.Index = 2, .r = 255}}}}},
  };
  for (const auto& [fault, cells] : refused) EXPECT_NE(WhyUnpaintable(cells, 3), std::nullopt) << fault;
}

class Model : public GameTest {
 protected:
  // A record that was never saved makes value() throw, which fails the test instead of comparing
  // against an empty record.
  static GameDate Saved(const std::string& model) { return LoadRecord<GameDate>("GameDate" + model).value(); }
  bool IsRewarded() {
    return driver->RunUntil([] { return drive::IsVisible("Panel_Settlement"); }, 20);
  }
};

TEST_F(Model, OfSeveralLayersIsPaintedAndResumedLayerByLayer) {
  constexpr int kInFirstLayer = 100;
  const auto cells = ParseCellFile(ReadFile(resources.Path() / "2d_X/crab.json").value()).value().at("0");
  const auto split = cells.begin() + kInFirstLayer;
  // The first 100 cells become layer "0" and the rest layer "1". The file has to be replaced
  // before Open, which starts the game.
  resources.Replace("2d_X/crab.json", WriteCellFile({{"0", {cells.begin(), split}}, {"1", {split, cells.end()}}}));

  Open("crab");
  EXPECT_EQ(Manager().Cells().size(), kInFirstLayer);
  // 105 cells finish the first layer and go 5 into the second. Opened again, the model must
  // therefore show the second layer's cells while still counting all 105 as painted.
  drive::Paint(*driver, kInFirstLayer + 5);
  Leave();

  Open("crab");
  EXPECT_EQ(Manager().Cells().size(), cells.size() - kInFirstLayer);
  EXPECT_EQ(Manager().PaintedCellCount(), kInFirstLayer + 5);
  drive::Paint(*driver);
  EXPECT_TRUE(IsRewarded());
  EXPECT_THAT(*Saved("crab").userPoints.at("0"), SizeIs(kInFirstLayer));
  EXPECT_THAT(*Saved("crab").userPoints.at("1"), SizeIs(cells.size() - kInFirstLayer));
}

TEST_F(Model, FoundFullyPaintedIsFinishedThoughItsOrderIsLost) {
  // Started on its own, so that the record can be written before the model opens; Open finds the
  // driver running and does not start the game again.
  Start();
  GameDate progress;
  // Cells are marked as painted by id while userPoints, which holds the painted cells layer by
  // layer, stays empty. The model must count as finished from the marks alone.
  for (int id = 0; id < 1000; ++id) progress.SceneMap[std::to_string(id)] = 1;
  SaveRecord("GameDatecrab", progress);

  Open("crab");
  EXPECT_TRUE(IsRewarded());
  EXPECT_EQ(Manager().pros().at("crab"), 1);
}

TEST_F(Model, LeftDuringItsReplayKeepsNothingFromBeingSavedLater) {
  Open("strawberry");
  drive::Paint(*driver);
  // Half a second after the last cell the reward is not awaited, so the game is left while the
  // finished model is still replaying.
  driver->RunSeconds(0.5);
  Leave();
  EXPECT_FALSE(Game::UI::UIManager::Instance().GetWindow<Panel_Time>()->IsLock());

  Open("crab");
  drive::Paint(*driver, 3);
  // Pausing is what saves here: the three cells must be in the record although the model was
  // neither finished nor left.
  driver->Game().SetPaused(true);
  EXPECT_THAT(*Saved("crab").userPoints.at("0"), SizeIs(3));
  driver->Game().SetPaused(false);
  // This runs the full 20 seconds when all is well, since the panel must not appear for a model
  // with three painted cells.
  EXPECT_FALSE(IsRewarded());
}

TEST_F(Model, CanBeLoadedWithoutBeingBuilt) {
  Start();
  Manager().Load_Z("crab");
  driver->RunSeconds(0.5);
  EXPECT_THAT(Manager().dateManager->voxelInfos->at("0"), Not(IsEmpty()));
  EXPECT_EQ(Manager().GetuserDate().Gametimes, 1);
  EXPECT_FALSE(Manager().boxs);
}

// Colours on the painting face, sub-mesh after sub-mesh.
std::vector<Color> FaceColours(SceneObject& cells) {
  std::vector<Color> colours;
  for (SceneObject& part : cells.Child("RunTimePaintingFaceVoxel").Children()) {
    const std::vector<Color>& shown = part.Require<MeshView>().mesh->Colors();
    colours.insert(colours.end(), shown.begin(), shown.end());
  }
  return colours;
}

TEST_F(Model, ANumberChosenAgainShowsTheFaceAsBeforeWithItsPaintedCellsLeftAlone) {
  Open("crab");
  drive::Paint(*driver, 5);
  const int first = std::stoi(Manager().CurrentNumber);
  // The five painted cells are part of these colours, so the comparison at the end also shows that
  // choosing other numbers did not touch them.
  const std::vector<Color> before = FaceColours(*Manager().boxs);

  Manager().ChooseNumber(first + 1);
  EXPECT_NE(FaceColours(*Manager().boxs), before);
  // A second number in between makes the return more than the undoing of a single step: traces of
  // either number would show in the final colours.
  Manager().ChooseNumber(first + 2);
  Manager().ChooseNumber(first);
  EXPECT_EQ(FaceColours(*Manager().boxs), before);
}

TEST_F(Model, AQuadsMaterialValuesAreItsOwn) {
  Open("crab");
  const SceneBox &changed = *Manager().Cells()[0], &other = *Manager().Cells()[1];
  // Colour, text alpha and number are changed on the first cell alone. The second must keep white,
  // 0 and 0, which it would not if the values were written to something that the quads share.
  Manager().ChangeColor(changed, kBlack);
  Manager().ChangeTextAlpha(*changed.boxtran, 0.5f);
  Manager().ChangeTextNumber(*changed.boxtran, 7);

  const auto valuesOf = [](const SceneBox& cell) {
    const MaterialValues& values = cell.boxtran->Require<MeshView>().overrides;
    return std::tuple(values.GetColor("_Color"), values.GetFloat("_NumberAlpha"), values.GetFloat("_Number"));
  };
  EXPECT_THAT(valuesOf(changed), FieldsAre(kBlack, 0.5f, 7));
  EXPECT_THAT(valuesOf(other), FieldsAre(kWhite, 0, 0));
}

}  // namespace
