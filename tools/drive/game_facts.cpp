/*
 * Turns the state of the game's managers and tables into JSON for the commands to answer with.
 * LoadedGame decides how much can be told: while it gives null, DescribeModels throws, but
 * DescribeCells answers with an empty list and DescribeState with blanks and zeros beside the
 * windows shown. Numbers that the game keeps as text go through ToInt.
 */
#include "drive/game_facts.h"

#include "data/tables/excel_data_mgr.h"
#include "drive/driver.h"
#include "engine/core/class_name.h"
#include "engine/core/text.h"
#include "engine/rendering/camera.h"
#include "framework/ui/ui_manager.h"
#include "game/cameras/camera_move.h"
#include "game/game_manager.h"

namespace drive {
namespace {

using namespace engine;
using Json = nlohmann::ordered_json;

// Null until the saved records are loaded.
const GameManager* LoadedGame() {
  const GameManager* game = GameManager::InstanceNotAutoCreate();
  return game && game->dateManager ? game : nullptr;
}

// Text that does not parse becomes 0, so the answer cannot tell it from a real 0.
int ToInt(std::string_view text) { return ParseNumber<int>(text).value_or(0); }

// Takes the live figure only for the current model, and only once FlashSceneing is set and there
// are cells. Any other model gets its saved figure, or 0 if it has no record.
float ProgressOf(const GameManager& game, const std::string& model) {
  // The record lags behind the model that is being painted.
  if (model == game.CurrentName && game.FlashSceneing && !game.Cells().empty()) return game.GetPro();
  const auto saved = game.pros().find(model);
  return saved == game.pros().end() ? 0 : saved->second;
}

std::vector<std::string> ShownWindows() {
  std::vector<std::string> names;
  // With no manager the list is empty, so this works before the records are loaded.
  if (const auto* manager = Game::UI::UIManager::InstanceNotAutoCreate()) {
    for (const Game::UI::BaseWindow* window : manager->GetAllShownWindows())
      names.push_back(ClassName(typeid(*window)));
  }
  return names;
}

}  // namespace

Json DescribeModels() {
  const GameManager* game = LoadedGame();
  // This has to precede the loop, which dereferences the game for every row.
  if (!game) throw DriveError("the game is still starting");
  Json models = Json::array();
  for (const table::mapinfoDefine& row : ExcelDataMgr::Instance().Config().mapinfo) {
    models.push_back({{"name", row.ModleNamne},
                      {"scene", row.SceneName},
                      {"cells", ToInt(row.BoxTotal)},
                      {"progress", ProgressOf(*game, row.ModleNamne)}});
  }
  return {{"models", std::move(models)}};
}

Json DescribeCells() {
  Json cells = Json::array();
  if (const GameManager* game = LoadedGame()) {
    for (const SceneBox* cell : game->Cells()) {
      // Depth is how far in front of the camera the cell is, in world units.
      const Vec3 centre = game->cameraMove->MainCamera->WorldToScreen(cell->boxtran->Position());
      // x and y are the screen point that ScreenCentreOf also gives, so a press can use them, but
      // nothing here checks that the cell is on the screen or uncovered.
      cells.push_back({{"id", cell->id},
                       {"number", ToInt(cell->number)},
                       {"painted", cell->IsColouring == 1},
                       {"x", centre.x},
                       {"y", centre.y},
                       {"depth", centre.z}});
    }
  }
  return {{"cells", std::move(cells)}};
}

Json DescribeState() {
  const GameManager* game = LoadedGame();
  // One field is compared with two values, so at most one of these is true. With a model open,
  // "scene" is "" and "placed" is empty; with a scene open, "model" is "" and "total" is 0. Both
  // are false without a loaded game, which keeps the choices below from dereferencing null.
  const bool hasModel = game && game->curentGameScene == GameScene::ColouringScene;
  const bool hasScene = game && game->curentGameScene == GameScene::CreatScene;
  return {{"windows", ShownWindows()},
          {"model", hasModel ? game->CurrentName : ""},
          {"number", hasModel ? ToInt(game->CurrentNumber) : 0},
          {"painted", hasModel ? game->PaintedCellCount() : 0},
          {"total", hasModel ? game->TotalCellCount() : 0},
          {"steps", game ? game->stepnum : 0},
          {"limit", game ? ExcelDataMgr::Instance().Config().GetgameProps().Power_topLimit : 0},
          {"bucket", game ? game->GetUserDate().PaintbucketCount : 0},
          {"magnifier", game ? game->GetUserDate().MagnifierCount : 0},
          {"bomb", game ? game->GetUserDate().BoomCount : 0},
          {"scene", hasScene ? game->OpenScene() : ""},
          {"placed", hasScene ? game->GetUsesingName() : std::vector<std::string>()}};
}

}  // namespace drive
