#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/tables/rows.h"
#include "drive/driver.h"
#include "support/temporary_folder.h"

namespace bench {

// The real game under the driver, for a new player who never runs out of brush steps or props.
// Whatever it cannot do, it throws.
class SharedGame {
 public:
  // Beside the shipped models it has a full square face with each of these numbers of cells to a side.
  static constexpr int kFaceSides[] = {32, 128};
  static std::string FaceName(int side);

  // The first call starts the game, and runs it up to its menu.
  static SharedGame& Get();
  // Not left to the end of the process, where the engine's own statics may have gone first.
  static void End();

  SharedGame();

  drive::Driver& Driver() { return driver_; }
  // One of the driver's commands.
  void Do(std::string_view command);

  static std::string LargestModel();

  // From the menu, with no cell painted, until the cells have appeared and the first colour is chosen.
  void Open(const std::string& model);
  // Back to the menu.
  void Leave();

 private:
  TemporaryFolder folder_;
  std::vector<table::mapinfoDefine> faceRows_;
  app::Launch launch_;
  drive::Driver driver_;
};

}  // namespace bench
