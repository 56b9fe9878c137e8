// One saved record after the other is damaged. The game plays on, and the rest of the store is spared.

#include <climits>
#include <cstdint>
#include <limits>
#include <numeric>
#include <set>
#include <string>
#include <vector>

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

// ---- Damage that a seed draws, once the pairs of a record and a fixed kind of damage have all come up

constexpr int kFixedPairs = std::size(kRecords) * std::size(kDamages);
static_assert(kFixedPairs % kPairsPerSeed == 0);
constexpr int kFixedSeeds = kFixedPairs / kPairsPerSeed;

// What a turn stores in place of a record.
struct Harm {
  std::string key;
  // The kind of damage, and what is particular to this one.
  std::string kind, how;
  PreferenceValue value;
  bool operator==(const Harm&) const = default;
};

// A value of any JSON type, nested up to `depth`; an object's members take their names from those of the record, or are
// strangers.
json AnyValue(Chance& chance, const std::vector<std::string>& names, int depth = 2) {
  switch (chance.Between(0, depth > 0 ? 7 : 5)) {
    case 0:
      return nullptr;
    case 1:
      return chance.OneIn(2);
    case 2:
      return chance.OneIn(2) ? json(chance.Between(-1000, 1000))
                             : json(chance.OneOf<std::int64_t>({0, -1, 1, INT_MAX, INT_MIN, INT_MAX + 1LL,
                                                                INT_MIN - 1LL, std::numeric_limits<std::int64_t>::max(),
                                                                std::numeric_limits<std::int64_t>::min()}));
    case 3:
      return chance.OneIn(2) ? json(std::numeric_limits<std::uint64_t>::max()) : json(std::uint64_t{1} << 63);
    case 4:
      return chance.OneIn(2) ? json(chance.Between(-100000, 100000) / 64.0)
                             : json(chance.OneOf<double>(
                                   {0.5, -0.0, 1e308, -1e308, 5e-324, 1e19, 2147483648.0, -2147483649.0, 0.999999}));
    case 5:
      return chance.OneOf<std::string>({"", "stranger", "0", "-1", "1e999", "true", "null", "{", "[1,", "crab",
                                        "Dream Island", "caf\u00e9 \u732b", std::string(4000, '9')});
    case 6: {
      json list = json::array();
      for (int count = chance.Between(0, 3); count > 0; --count) list.push_back(AnyValue(chance, names, depth - 1));
      return list;
    }
    default: {
      json object = json::object();
      for (int count = chance.Between(0, 3); count > 0; --count) {
        const std::string name = names.empty() || chance.OneIn(4) ? "stranger" : chance.Among(names);
        object[name] = AnyValue(chance, names, depth - 1);
      }
      return object;
    }
  }
}

// The names of the members of its objects, at any depth.
void CollectNames(const json& value, std::vector<std::string>& names) {
  if (!value.is_structured()) return;
  for (const auto& [key, member] : value.items()) {
    if (value.is_object()) names.push_back(key);
    CollectNames(member, names);
  }
}

// A value within the record: one of its own members half the time, and as often a member of that, and so on.
json::json_pointer AnyMember(Chance& chance, const json& record) {
  json::json_pointer at;
  for (const json* value = &record; value->is_structured() && !value->empty() && (at.empty() || chance.OneIn(2));) {
    const auto member = std::next(value->items().begin(), chance.Between(0, static_cast<int>(value->size()) - 1));
    at /= member.key();
    value = &member.value();
  }
  return at;
}

// Long values are told by their start.
std::string Told(const std::string& text) { return text.size() <= 80 ? text : text.substr(0, 80) + "..."; }

Harm DrawHarm(Chance& chance, const PreferenceMap& save) {
  const std::string key = chance.Among(kRecords);
  const std::string text = std::get<std::string>(save.at(key));
  const int size = static_cast<int>(text.size());
  const json record = json::parse(text);
  std::vector<std::string> names;
  CollectNames(record, names);
  switch (chance.Between(0, 5)) {
    case 0: {
      const int kept = chance.Between(0, size - 1);
      return {key, "cut anywhere", fmt::format(" after byte {} of {}", kept, size), text.substr(0, kept)};
    }
    case 1: {
      std::string changed = text;
      std::string how = ":";
      for (int count = chance.Between(1, 4); count > 0; --count) {
        const int at = chance.Between(0, size - 1);
        changed[at] = static_cast<char>(static_cast<unsigned char>(changed[at]) + chance.Between(1, 255));
        how += fmt::format(" {} to {:#04x}", at, static_cast<unsigned char>(changed[at]));
      }
      return {key, "bytes changed", how, changed};
    }
    case 2:
    case 3:
      if (const json::json_pointer at = AnyMember(chance, record); !at.empty()) {
        json changed = record;
        changed[at] = AnyValue(chance, names);
        return {key, "a member replaced", fmt::format(": {} by {}", at.to_string(), Told(changed[at].dump())),
                changed.dump()};
      }
      [[fallthrough]];
    case 4: {
      const json value = AnyValue(chance, names);
      return {key, "the record replaced", " by " + Told(value.dump()), value.dump()};
    }
    default: {
      const int number =
          chance.OneIn(2) ? chance.OneOf({0, -1, 1, INT_MAX, INT_MIN}) : chance.Between(INT_MIN, INT_MAX);
      return {key, "a number for the text", fmt::format(": {}", number), number};
    }
  }
}

// The first seeds take the next few pairs of a record and a fixed kind of damage, and ORVELLA_SEEDS=1-22 takes them
// all; the seeds after those draw damage of their own.
std::vector<Harm> HarmsOf(int seed, const PreferenceMap& save) {
  static_assert(std::gcd(std::size(kRecords), std::size(kDamages)) == 1, "or some pairs would never come up");
  std::vector<Harm> harms;
  if (seed >= 1 && seed <= kFixedSeeds) {
    for (int turn = (seed - 1) * kPairsPerSeed; turn < seed * kPairsPerSeed; ++turn) {
      const std::string& key = kRecords[turn % std::size(kRecords)];
      const Damage& damage = kDamages[turn % std::size(kDamages)];
      harms.push_back({key, damage.name, "", damage.done(json::parse(std::get<std::string>(save.at(key))))});
    }
  } else {
    Chance chance(seed);
    for (int turn = 0; turn < kPairsPerSeed; ++turn) harms.push_back(DrawHarm(chance, save));
  }
  return harms;
}

// The game's own seed: fixed for the first seeds, as it always was, and the test's seed after those, so that a longer
// search also plays the game in more ways.
Player::Settings GameSeed(int seed) {
  return seed >= 1 && seed <= kFixedSeeds ? Player::Settings{} : Player::Settings{fmt::format("seed={}", seed)};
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

TEST_P(DamagedSaves, SpareTheOtherRecordsAndTheGame) {
  Player player(GameSeed(GetParam()));
  const PreferenceMap save = MakeSave(player);
  for (const Harm& harm : HarmsOf(GetParam(), save)) {
    SCOPED_TRACE(fmt::format("{}: {}{}", harm.key, harm.kind, harm.how));
    player.ReplacePrefs(save);
    player.SetPref(harm.key, harm.value);
    player.Start();

    FindWayToMenu(player);
    player.Pause();
    ExpectOthersIntact(player, save, harm.key);
    player.Resume();

    PlayOn(player);
    EXPECT_GE(player.State().painted, kBegunCells);
    EXPECT_THAT(player.Errors(), IsEmpty());
    player.Quit();
  }
}

// Records shaped as the game keeps them, to draw damage over without playing.
PreferenceMap SomeSave() {
  PreferenceMap save;
  for (const std::string& key : kRecords) {
    json cells = json::array();
    for (int cell = 0; cell < 50; ++cell) cells.push_back({{"id", cell}, {"colour", cell % 7}});
    save[key] = json{{"Level", 2}, {"cells", cells}, {"name", key}, {"scene", {{"crab", {4, 5}}}}}.dump();
  }
  return save;
}

// The first seeds take each fixed pair once; after those, each seed draws damage of its own, the same each time.
TEST(DamageOfASeed, PastTheFixedPairsEachSeedDrawsItsOwn) {
  const PreferenceMap save = SomeSave();
  std::set<std::pair<std::string, std::string>> fixed;
  for (int seed = 1; seed <= kFixedSeeds; ++seed) {
    for (const Harm& harm : HarmsOf(seed, save)) fixed.emplace(harm.key, harm.kind);
  }
  EXPECT_EQ(fixed.size(), kFixedPairs);

  constexpr int kFirst = kFixedSeeds + 1, kLast = kFixedSeeds + 40;
  std::vector<std::vector<Harm>> drawn;
  for (int seed = kFirst; seed <= kLast; ++seed) drawn.push_back(HarmsOf(seed, save));
  EXPECT_EQ(HarmsOf(kFirst, save), drawn.front());
  for (size_t one = 0; one < drawn.size(); ++one) {
    for (size_t other = one + 1; other < drawn.size(); ++other) {
      EXPECT_NE(drawn[one], drawn[other]) << "seeds " << kFirst + one << " and " << kFirst + other;
    }
  }

  std::set<std::string> keys, kinds;
  for (const std::vector<Harm>& harms : drawn) {
    for (const Harm& harm : harms) {
      keys.insert(harm.key);
      kinds.insert(harm.kind);
    }
  }
  EXPECT_EQ(keys.size(), std::size(kRecords));
  EXPECT_THAT(kinds, testing::ElementsAre("a member replaced", "a number for the text", "bytes changed", "cut anywhere",
                                          "the record replaced"));
}

// The mark of the first start, the sound switches, the test group and the counters of the reports.
TEST_P(DamagedSaves, PlainValuesCanHoldAnything) {
  Chance chance(GetParam());
  Player player(GameSeed(GetParam()));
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
