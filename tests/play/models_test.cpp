// Every model that is baked can be found in the gallery and painted to the end.

#include <algorithm>
#include <cctype>
#include <set>

#include "play/harness/player.h"

namespace {

std::set<std::string> BakedModels() {
  std::set<std::string> names;
  for (const auto& cellFile : std::filesystem::directory_iterator(Built("resources/2d_X"))) {
    names.insert(cellFile.path().stem());
  }
  return names;
}

class EveryModel : public testing::TestWithParam<std::string> {};

TEST_P(EveryModel, IsPaintedToTheEnd) {
  // The largest take more brush steps than a new player has.
  Player player({}, {{"timeforgame", {{"stepnumber", 99999}}}});
  player.Open(GetParam());
  player.PaintAll();
  EXPECT_EQ(player.State().painted, player.Model(GetParam()).cells);
  EXPECT_EQ(player.Record("userdate")["pros"][GetParam()], 1);
  EXPECT_EQ(player.Errors(), "");
}

// A model may have any name, and a test only one of letters, digits and underscores that no other has.
std::string TestName(const testing::TestParamInfo<std::string>& info) {
  std::string name = info.param;
  std::ranges::replace_if(name, [](unsigned char letter) { return !std::isalnum(letter); }, '_');
  return name == info.param ? name : name + std::to_string(info.index);
}

INSTANTIATE_TEST_SUITE_P(, EveryModel, testing::ValuesIn(BakedModels()), TestName);

}  // namespace
