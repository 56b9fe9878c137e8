// One saved record after the other is damaged. The game plays on, and the rest of the store is spared.

#include <climits>
#include <numeric>

#include "play/harness/chance.h"
#include "play/harness/way_out.h"

namespace {

using engine::PreferenceMap;
using engine::PreferenceValue;
using nlohmann::json;
using testing::IsEmpty;

constexpr int kBegunCells = 10;
constexpr int kPairsPerSeed = 4;

// ---- Kinds of damage

json WithNumbers(json value, const json& number) {
  if (value.is_number()) return number;
  if (value.is_structured()) {
    for (json& member : value) member = WithNumbers(member, number);
  }
  return value;
}

// Names of models, ids of cells and numbers of layers that there are not.
json WithStrangers(const json& value, bool isRecord = true) {
  if (value.is_string()) return "stranger";
  json changed = value;
  for (const auto& [key, member] : value.items()) {
    if (value.is_array()) changed.push_back(member.is_string() ? json("stranger") : json(-7));
    if (value.is_object()) changed[isRecord ? key : "99" + key] = WithStrangers(member, false);
  }
  return changed;
}

template <auto kNumber>
PreferenceValue EveryNumber(const json& record) {
  return WithNumbers(record, kNumber).dump();
}

const struct Damage {
  const char* name;
  PreferenceValue (*done)(const json& record);
} kDamages[] = {
    {"the largest integers", EveryNumber<INT_MAX>},
    {"the smallest integers", EveryNumber<INT_MIN>},
    {"numbers just too low", EveryNumber<-1>},
    {"numbers that are wrong, and a layer with them", EveryNumber<77>},
    {"zeros", EveryNumber<0>},
    {"numbers beyond any field",
     [](const json& record) -> PreferenceValue { return WithNumbers(record, 1e308).dump(); }},
    {"texts for numbers", [](const json& record) -> PreferenceValue { return WithNumbers(record, "1").dump(); }},
    {"strangers", [](const json& record) -> PreferenceValue { return WithStrangers(record).dump(); }},
    {"cut short",
     [](const json& record) -> PreferenceValue { return record.dump().substr(0, record.dump().size() / 2); }},
    {"a list", [](const json& record) -> PreferenceValue { return json::array({record}).dump(); }},
    {"no text at all", [](const json&) -> PreferenceValue { return INT_MAX; }},
};

// ---- The save

const std::string kRecords[] = {"userdate", "currency",   "timeforgame", "GameDatecrab", "creatModelDream Island",
                                "usetime",  "GlobalDate", "guide"};

// A finished model in its scene, one begun, and one nearly done.
PreferenceMap MakeSave(Player& player) {
  player.Finish("turtle");
  player.Tap("get_ad");
  player.Until("btn_GOTO SCENES");
  player.Wait(1);
  player.Tap("btn_GOTO SCENES");
  player.Until("Panel_CreateScenery");
  player.Wait(1);
  player.Tap("turtle");
  FindWayToMenu(player);
  player.Tap("Gallery");
  player.Open("strawberry");
  player.Paint(kBegunCells);
  player.Open("crab");
  player.Paint(player.State().total - 2);
  player.ReachMenu();
  player.Quit();
  // Only remote values make the game store its tuning.
  player.SetPref("GlobalDate", json{{"Power_topLimit", 3000}, {"Brush_Limit", 10}, {"Brush_multiple", 10}}.dump());
  return player.Prefs();
}

void ExpectOthersIntact(const Player& player, const PreferenceMap& save, const std::string& damagedKey) {
  const PreferenceMap now = player.Prefs();
  for (const auto& [key, value] : save) {
    // These two go with the clock and with every start.
    if (key == damagedKey || key == "timeforgame" || key.starts_with("uac_")) continue;
    EXPECT_THAT(now, testing::Contains(testing::Pair(key, value)));
  }
}

// Touches every counter on its way.
void PlayOn(Player& player) {
  player.Tap("Panel_Menu/crab");
  player.WaitUntil("the model is open", [&] { return !player.State().model.empty(); });
  player.Wait(2);
  UncoverModel(player);
  const GameState state = player.State();
  EXPECT_GE(std::min({state.steps, state.bucket, state.magnifier, state.bomb}), 0);
  if (state.steps >= state.total - state.painted) player.PaintAll();
  FindWayToMenu(player);

  player.Enter("Dream Island");
  // Places the model; or opens it, or finds it gone from the list, as the damage has it.
  player.Refusal("tap crab");
  FindWayToMenu(player);

  player.Tap("Gallery");
  player.Tap("Panel_Menu/strawberry");
  player.WaitForModel();
}

using DamagedSaves = testing::TestWithParam<int>;

// Each seed takes the next few pairs of a record and a kind of damage; ORVELLA_SEEDS=1-22 takes them all.
TEST_P(DamagedSaves, SpareTheOtherRecordsAndTheGame) {
  Player player;
  const PreferenceMap save = MakeSave(player);
  static_assert(std::gcd(std::size(kRecords), std::size(kDamages)) == 1, "or some pairs would never come up");
  for (int turn = (GetParam() - 1) * kPairsPerSeed; turn < GetParam() * kPairsPerSeed; ++turn) {
    const std::string& key = kRecords[turn % std::size(kRecords)];
    const Damage& damage = kDamages[turn % std::size(kDamages)];
    SCOPED_TRACE(fmt::format("{}: {}", key, damage.name));
    player.ReplacePrefs(save);
    player.SetPref(key, damage.done(json::parse(std::get<std::string>(save.at(key)))));
    player.Start();

    FindWayToMenu(player);
    player.Pause();
    ExpectOthersIntact(player, save, key);
    player.Resume();

    PlayOn(player);
    EXPECT_GE(player.State().painted, kBegunCells);
    EXPECT_THAT(player.Errors(), IsEmpty());
    player.Quit();
  }
}

// The mark of the first start, the sound switches, the test group and the counters of the reports.
TEST_P(DamagedSaves, PlainValuesCanHoldAnything) {
  Chance chance(GetParam());
  Player player;
  player.Open("strawberry");
  player.Paint(kBegunCells);
  player.Quit();
  for (const char* key : {"versionforClear", "UI_SoundOff", "UI_BGM", "date_tag", "ABStep", "strawberry",
                          "first_open_logged", "uac_open_times", "uac_first_open_time", "uac_retention_day1_logged"}) {
    player.SetPref(key, chance.OneOf<PreferenceValue>({INT_MAX, INT_MIN, "", "\xff{"}));
  }
  player.Start();
  player.WaitForModel();
  player.Paint(1);
  EXPECT_EQ(player.State().painted, kBegunCells + 1);
}

INSTANTIATE_TEST_SUITE_P(Seed, DamagedSaves, Seeds(1), testing::PrintToStringParamName());

// A begun model, left for the menu.
PreferenceMap BeginModel(Player& player) {
  player.Open("strawberry");
  player.Paint(kBegunCells);
  player.ReachMenu();
  player.Quit();
  return player.Prefs();
}

// Only a store with no mark at all is new, and may be cleared.
TEST(ReadableButWrongSaves, FirstStartMarkBelowOneKeepsTheStore) {
  Player player;
  const PreferenceMap save = BeginModel(player);
  for (const char* mark : {"{}", R"({"version":0})", R"({"version":-3})"}) {
    SCOPED_TRACE(mark);
    player.ReplacePrefs(save);
    player.SetPref("versionforClear", mark);
    player.Start();
    FindWayToMenu(player);
    player.Pause();
    ExpectOthersIntact(player, save, "versionforClear");
    EXPECT_EQ(player.Record("versionforClear"), json({{"version", 1}}));
    player.Quit();
  }
}

// Opening the model brings both within its layers.
TEST(ReadableButWrongSaves, LayerOutOfRangeKeepsThePaintedCells) {
  Player player;
  const PreferenceMap save = BeginModel(player);
  for (const json& patch : {json{{"Level", -1}}, json{{"BoxHight", 0}}, json{{"Level", INT_MIN}, {"BoxHight", -5}}}) {
    SCOPED_TRACE(patch.dump());
    player.ReplacePrefs(save);
    player.PatchRecord("GameDatestrawberry", patch);
    player.Start();
    player.Open("strawberry");
    EXPECT_EQ(player.State().painted, kBegunCells);
    player.Paint(1);
    player.ReachMenu();
    const json stored = player.Record("GameDatestrawberry");
    EXPECT_GE(stored["Level"], 0);
    EXPECT_GE(stored["BoxHight"], 1);
    player.Quit();
  }
}

}  // namespace
