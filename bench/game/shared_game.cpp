/*
 * Keeps one game running under the driver for the benchmarks, started by the first Get and
 * destroyed by End. Starting it fills a temporary folder with the shipped resources and generated
 * square faces, launches the game on that folder and waits for the menu. Open and Leave then
 * alternate: Open expects the menu and returns once the first number is chosen, and Leave goes
 * back. A refused command or a model that does not open in time throws a DriveError.
 */
#include "bench/game/shared_game.h"

#include <algorithm>
#include <optional>

#include "bake/tables/camera_row.h"
#include "data/tables/excel_data_mgr.h"
#include "drive/commands.h"
#include "engine/device/preferences.h"
#include "game/cameras/camera_move.h"
#include "game/game_manager.h"
#include "voxel/file/vox_writer.h"

namespace bench {
namespace {

using namespace engine;
using namespace VoxelEngine2;

constexpr int kPlenty = 90'000;
constexpr double kOpeningSeconds = 10;

std::optional<SharedGame> shared;

// Slanting stripes of three colours.
std::string SquareFace(int side) {
  constexpr int kStripeWidth = 4;
  constexpr Color kColors[] = {Color::Hex(0xe0405a), Color::Hex(0x58b368), Color::Hex(0x4a7be0)};
  Palette palette = kBlankPalette;
  std::ranges::copy(kColors, palette.begin());
  VoxelGrid wall({side, side, 1});
  for (int y = 0; y < side; ++y) {
    // Cells with x + y from 0 to 3 get colour 0, 4 to 7 colour 1, 8 to 11 colour 2, and 12 starts
    // again at 0.
    for (int x = 0; x < side; ++x) wall.Set({x, y, 0}, (x + y) / kStripeWidth % std::size(kColors));
  }
  return WriteVox(wall, palette);
}

// Fills the folder with the shipped resources and the faces, and gives the faces' rows for the table of models.
std::vector<table::mapinfoDefine> MakeResources(const TemporaryFolder& folder) {
  std::filesystem::copy(ORVELLA_RESOURCES, folder / "resources", std::filesystem::copy_options::recursive);
  std::vector<table::mapinfoDefine> rows;
  for (const int side : SharedGame::kFaceSides) {
    const std::string name = SharedGame::FaceName(side);
    const bake::Model model = bake::LoadModels({folder.Write(name + ".vox", SquareFace(side))}).front();
    folder.Write("resources/Voxels/" + name + ".bytes", model.vox);
    folder.Write("resources/2d_X/" + name + ".json", WriteCellFile({{"0", model.cells}}));
    rows.emplace_back(bake::CameraRow(model)).ModleNamne = name;
  }
  return rows;
}

}  // namespace

std::string SharedGame::FaceName(int side) { return fmt::format("square{}", side); }

SharedGame& SharedGame::Get() { return shared ? *shared : shared.emplace(); }

// Does nothing if no benchmark has asked for the game.
void SharedGame::End() { shared.reset(); }

// Members are initialised in the order of their declaration, so the faces are on disk before the
// driver launches the game.
SharedGame::SharedGame()
    : faceRows_(MakeResources(folder_)),
      launch_({.data = folder_ / "data", .resources = folder_ / "resources", .settings = {"seed=1", "language=en_US"}}),
      driver_(launch_) {
  Do("until Panel_Menu");

  // Only the camera is to know of the faces.
  auto& rows = ExcelDataMgr::Instance().Config().mapinfo;
  rows.insert(rows.end(), faceRows_.begin(), faceRows_.end());
  GameManager::Instance().cameraMove->Initdate();
  // Cuts off just the rows appended above, so LargestModel chooses among the shipped models alone.
  rows.resize(rows.size() - faceRows_.size());
}

void SharedGame::Do(std::string_view command) {
  const drive::Answer answer = drive::Execute(driver_, command);
  if (answer["ok"] != true) throw drive::DriveError("{}: {}", command, answer.value("error", ""));
}

std::string SharedGame::LargestModel() {
  // The totals are texts; compared as such, "900" would beat "1000".
  const auto cells = [](const table::mapinfoDefine& row) { return std::stoi(row.BoxTotal); };
  return std::ranges::max(ExcelDataMgr::Instance().Config().mapinfo, {}, cells).ModleNamne;
}

void SharedGame::Open(const std::string& model) {
  GameManager& game = GameManager::Instance();
  Currency& stock = game.GetUserDate();
  // Refilled at each opening, since the rounds before may have used some up.
  game.stepnum = stock.PaintbucketCount = stock.MagnifierCount = stock.BoomCount = kPlenty;
  game.pros().erase(model);
  // An empty JSON object replaces the saved progress, so a model opened repeatedly starts
  // unpainted each time.
  Preferences::SetString("GameDate" + model, "{}");

  game.InitMap(model);
  game.windows->Hide(GameWindow::Menu);
  if (!driver_.RunUntil([&] { return game.CurrentNumber == "1"; }, kOpeningSeconds)) {
    throw drive::DriveError("{} does not open", model);
  }
}

void SharedGame::Leave() {
  Do("tap Panel_Game/Btn_Return");
  Do("until Panel_Menu");
}

}  // namespace bench
