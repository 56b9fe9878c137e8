/*
 * Takes the saved records through restarts on an SQLite store. A start has two steps, first the
 * tables and then InitDateManager, which loads the records; BeginNextStart stops between them, so
 * that a test can act before the records are there. The store belongs to the fixture and outlasts
 * the restarts, so what StartAgain finds is what was really saved. ModelLoading adds cell files
 * and opens models, which takes several frames and shares its work with a background worker.
 */
#include <future>

#include "data/data_test.h"
#include "data/record/json_helper.h"
#include "data/saves/date_manager.h"
#include "data/saves/text_config.h"
#include "engine/device/preferences.h"
#include "engine/tasks/threads.h"
#include "host/store/sqlite_store.h"

namespace {

using namespace engine;
using JsonUtil::JsonHelper;
using testing::ElementsAre;
using testing::IsEmpty;

// A game that has started once, on the real store.
class Saves : public DataTest {
 protected:
  void Configure(Platform& platform) override { platform.store = &store_; }

  // The tests thus begin with the records loaded and the mark of a first start in the store.
  void SetUp() override {
    DataTest::SetUp();
    StartAgain();
  }

  // As far as the tables: the records are not loaded yet.
  void BeginNextStart() {
    // The running game has to end before LoadTables restarts the engine with the new table file.
    runner->Quit();
    ASSERT_TRUE(LoadTables());
  }

  void StartAgain() {
    BeginNextStart();
    Records().InitDateManager();
  }

  static DateManager& Records() { return DateManager::Instance(); }
  const table::gamePropsDefine& Tuning() { return manager.Config().GetgameProps(); }

 private:
  TemporaryFolder folder_;
  // Declared after the folder, so the database is closed before the folder goes.
  host::SqliteStore store_{folder_ / "prefs.sqlite"};
};

TEST_F(Saves, ANewPlayerGetsTheBuiltInTuningAndNotTheTableFiles) {
  // The table file says 99 here, so 3000 can come only from the built-in values.
  EXPECT_EQ(Tuning().Power_topLimit, 3000);
  EXPECT_EQ(Records().timeforGame.stepnumber, 3000);
  EXPECT_EQ(Records().currency.PaintbucketCount, 3);
}

TEST_F(Saves, EveryRecordSurvivesARestart) {
  // Asks for the records anew on each call, so the same lambda serves before and after the
  // restart.
  const auto snapshot = [] {
    const DateManager& records = Records();
    return std::vector{JsonHelper::ToJson(records.userDate),   JsonHelper::ToJson(records.currency),
                       JsonHelper::ToJson(records.guide),      JsonHelper::ToJson(records.timeforGame),
                       JsonHelper::ToJson(records.creatModel), JsonHelper::ToJson(records.globalDate)};
  };
  DateManager& records = Records();
  records.userDate = {.Level = "cat", .pro = 0.3f, .pros = {{"cat", 0.1f}}, .curentState = CurentState::GamingState};
  records.currency.WatchedtoUnlocked["bus"] = true;
  records.timeforGame.StepTime = "noon";
  records.guide.CreatSceneGuide = true;
  records.creatModel = {.usingNames = {"cat"}, .models = {{"cat", {.ModelName = "cat", .rota_w = 1}}}};
  records.globalDate->AddPower_CD = 5;
  records.SetLevel();
  records.SetCurrencyDate();
  records.SetTimeforGame();
  records.SetGuide();
  records.SaveCreatModel("Home");
  records.SetGlobalDate();
  // Taken after the saving, since SetLevel itself changes a record: it copies `pro` into the entry
  // of the current level, so "cat" goes from 0.1 to 0.3.
  const auto saved = snapshot();

  StartAgain();
  // The key of this record contains the scene's name, so it has to be loaded by that name after
  // the start.
  Records().LoadCreatModel("Home");
  EXPECT_EQ(snapshot(), saved);
  EXPECT_EQ(Records().userDate.pros.at("cat"), 0.3f);
  EXPECT_EQ(Tuning().AddPower_CD, 5);
  EXPECT_EQ(Preferences::GetString("guide"), R"({"CreatSceneGuide":true})");
  for (const char* key : {"userdate", "currency", "timeforgame", "creatModelHome", "GlobalDate"}) {
    EXPECT_TRUE(Preferences::Has(key)) << key;
  }
}

TEST_F(Saves, OnlyAStoreWithoutAMarkIsWiped) {
  // A mark that is empty, cut off or of another version still counts as a mark. Only its absence
  // wipes the store, and either way the start leaves the current version behind.
  const std::pair<std::optional<std::string>, bool> wipesByMark[] = {
      {std::nullopt, true}, {R"({"version":0})", false}, {"{}", false},
      {R"({"version":1})", false}, {R"({"vers)", false}, {"", false}};
  for (const auto& [mark, wipes] : wipesByMark) {
    Preferences::Clear();
    Preferences::SetInt("earlier", 1);
    if (mark) Preferences::SetString("versionforClear", *mark);
    StartAgain();
    EXPECT_EQ(Preferences::Has("earlier"), !wipes) << mark.value_or("no mark");
    EXPECT_EQ(Preferences::GetString("versionforClear"), R"({"version":1})");
  }
}

TEST_F(Saves, AnUnreadableRecordIsSetAsideAndSparesTheOthers) {
  // One member of the wrong type spoils its whole record, so completcount is 0 afterwards and not
  // 5. The stored text is kept under a key ending in ".unreadable".
  Preferences::SetString("userdate", R"({"completcount":5,"pros":7})");
  Preferences::SetString("GlobalDate", R"({"AddPower_CD":0})");
  Preferences::SetString("currency", R"({"BoomCount":8})");
  StartAgain();

  EXPECT_EQ(Records().userDate.completcount, 0);
  // The stored 0 is not taken over; the built-in 360 stays.
  EXPECT_EQ(Tuning().AddPower_CD, 360);
  EXPECT_EQ(Records().currency.BoomCount, 8);
  EXPECT_EQ(Records().currency.MagnifierCount, 3);
  EXPECT_EQ(Preferences::GetString("userdate.unreadable"), R"({"completcount":5,"pros":7})");
}

TEST_F(Saves, RemoteValuesOfThisStartHoldOverTheStoredTuning) {
  Preferences::SetString("GlobalDate", R"({"boom_default_amount":7,"Brush_Limit":1})");
  BeginNextStart();
  // These calls fall between the tables and the records. The 9 set here then wins over the stored
  // 7, and the stored Brush_Limit of 1 gives way to 10.
  Records().GetRemoteConfige();
  Records().globalDate->boom_default_amount = 9;
  Records().SetToExclDate(false);
  Records().InitDateManager();

  EXPECT_EQ(Records().currency.BoomCount, 9);
  EXPECT_EQ(Tuning().Brush_Limit, 10);
}

TEST_F(Saves, SavingBeforeTheRecordsAreLoadedChangesNothing) {
  Preferences::SetString("timeforgame", R"({"stepnumber":12})");
  BeginNextStart();
  // The record in memory does not hold the stored 12 yet. Writing it out now would replace the
  // player's value.
  Records().SetTimeforGame();
  Records().InitDateManager();
  EXPECT_EQ(Records().timeforGame.stepnumber, 12);
}

TEST_F(Saves, ASceneWithoutARecordDoesNotInheritAnothersChoice) {
  Preferences::SetString("creatModelHome", R"({"usingNames":["cat"]})");
  Preferences::SetString("creatModelIsland", "[");
  // A reference, so it follows each load below without being fetched again. "Town" has no record
  // and "Island" an unreadable one; loading "Home" before each puts a choice there that could be
  // inherited.
  const std::vector<std::string>& chosen = Records().creatModel.usingNames;
  for (const char* scene : {"Town", "Island"}) {
    Records().LoadCreatModel("Home");
    EXPECT_THAT(chosen, ElementsAre("cat"));
    Records().LoadCreatModel(scene);
    EXPECT_THAT(chosen, IsEmpty()) << scene;
  }
}

class ModelLoading : public Saves {
 protected:
  void WriteCells(const std::string& model, const std::vector<int>& layerSizes) {
    CellMap layers;
    // Layers are named "0", "1" and so on after the count so far, and each gets that many blank
    // cells. The map sorts names as texts, so the order holds for up to ten layers.
    for (const int size : layerSizes) layers.emplace(std::to_string(layers.size()), size);
    resources.Write("2d_X/" + model + ".json", WriteCellFile(layers));
  }

  void Open(const std::string& model) {
    Records().Load(model);
    // Load only starts the work. It finishes in later frames, so nothing may count on the cells
    // right after the call.
    ASSERT_FALSE(Records().LoadOver);
    RunFrames(5);
    ASSERT_TRUE(Records().LoadOver);
  }

  static std::vector<int> MarkedByLayer() {
    std::vector<int> counts;
    for (const auto& [layer, cells] : *Records().voxelInfos) {
      // Counts the marked cells before the first unmarked one: marks of 1, 1, 0, 0 give 2. A mark
      // after a gap is not counted.
      counts.push_back(std::ranges::find(cells, 0, &VoxelInfo::ISdyeing) - cells.begin());
    }
    return counts;
  }
};

TEST_F(ModelLoading, EachModelGetsItsOwnProgressOrAFreshOne) {
  for (const char* model : {"cat", "bus", "egg"}) WriteCells(model, {4});
  // The map is an array here, so the egg's progress is unreadable and the model has to start
  // afresh.
  Preferences::SetString("GameDateegg", R"({"SceneMap":[1]})");
  Open("cat");
  EXPECT_EQ(Records().userDate.version, 3);
  EXPECT_EQ(Preferences::GetString("cat"), "1");
  // Both names share one list, so the push_back below reaches the record that is saved.
  const PaintOrder order = Records().gameDate.userPoints["0"] = std::make_shared<std::vector<int>>();
  order->push_back(2);
  Records().gameDate.SceneMap["2"] = 1;
  Records().SaveGameDate();
  Records().SetLevel();
  StartAgain();

  for (const char* other : {"bus", "egg"}) {
    // Opened again before each of the others, so that there is progress in memory that could leak
    // into them.
    Open("cat");
    EXPECT_EQ(Records().gameDate.SceneMap.at("2"), 1);
    EXPECT_THAT(*Records().gameDate.userPoints.at("0"), ElementsAre(2));
    Open(other);
    EXPECT_THAT(Records().gameDate.SceneMap, IsEmpty()) << other;
    EXPECT_THAT(Records().gameDate.userPoints, IsEmpty()) << other;
  }
  EXPECT_TRUE(Preferences::Has("GameDateegg.unreadable"));
}

TEST_F(ModelLoading, AModelThatIsNamedLikeARecordLeavesItAlone) {
  WriteCells("GlobalDate", {4});
  // Opening a model stores a value under its name, as "cat" showed above. With this name that
  // would overwrite the record just saved.
  Records().SetGlobalDate();
  const std::string record = Preferences::GetString("GlobalDate");
  Open("GlobalDate");
  EXPECT_EQ(Preferences::GetString("GlobalDate"), record);
}

TEST_F(ModelLoading, NewerContentGetsTheSameShareOfPaintedCells) {
  WriteCells("cat", {10, 3, 20, 1, 0});
  Preferences::SetString("GameDatecat", R"({"SceneMap":{"2":1}})");
  // Shares are rounded down, yet a layer of several cells has at least one marked as soon as there
  // is progress and at least one free until the end. With 0.05 the layer of 3 gets 1 and with 0.95
  // it gets 2. A single cell is marked only at 1, and values outside 0 to 1 act like the nearer
  // end.
  const std::pair<float, std::vector<int>> markedByProgress[] = {
      {0, {0, 0, 0, 0, 0}},   {0.05f, {1, 1, 1, 0, 0}},   {0.5f, {5, 1, 10, 0, 0}},  {0.95f, {9, 2, 19, 0, 0}},
      {1, {10, 3, 20, 1, 0}}, {1e30f, {10, 3, 20, 1, 0}}, {-1e30f, {0, 0, 0, 0, 0}},
  };
  for (const auto& [progress, marked] : markedByProgress) {
    // Opening raises the version to the table's 3, so it is set back to 2 for each case.
    Records().userDate = {.pros = {{"cat", progress}}, .version = 2};
    Open("cat");
    EXPECT_EQ(MarkedByLayer(), marked) << progress;
    EXPECT_THAT(Records().gameDate.SceneMap, IsEmpty());
  }

  Records().userDate.pros["cat"] = 1;
  Open("cat");
  EXPECT_EQ(MarkedByLayer()[0], 0) << "the version has been raised";
  // The layers that were dropped above are still in the stored record, and with equal versions
  // they are used again.
  EXPECT_EQ(Records().gameDate.SceneMap.size(), 1u);
}

TEST_F(ModelLoading, AMissingOrMalformedCellFileFailsAndLeavesTheEarlierModel) {
  WriteCells("cat", {4});
  resources.Write("2d_X/bus.json", R"({"0":[{"x":)");
  // "bus" is cut off and "egg" has no file. Both still end the load, with LoadFailed set; the next
  // good model clears it.
  for (const char* broken : {"bus", "egg"}) {
    Open("cat");
    EXPECT_FALSE(Records().LoadFailed);
    Open(broken);
    EXPECT_TRUE(Records().LoadFailed) << broken;
    EXPECT_EQ(Records().userDate.Level, "cat");
  }
}

TEST_F(ModelLoading, TheTrialModelStandsInForTheOneAskedFor) {
  WriteCells("bus", {7});
  TextConfig::Instance().TextModleName = "bus";
  Records().userDate.Level = "egg";
  Open("cat");
  Records().SaveGameDate();

  // Seven cells are those of "bus", although "cat" was asked for. Its progress is saved under its
  // own name, but the player's level stays as it was.
  EXPECT_EQ(Records().voxelInfos->at("0").size(), 7u);
  EXPECT_EQ(Records().userDate.Level, "egg");
  EXPECT_TRUE(Preferences::Has("GameDatebus"));
}

TEST_F(ModelLoading, ANewLoadReplacesTheOneUnderWay) {
  WriteCells("cat", {4});
  WriteCells("bus", {7});
  Records().Load("cat");
  // One frame gets the first load going, so the second call meets it half done. The sizes, 4 and
  // 7, tell whose cells arrived.
  RunFrames(1);
  Records().Load("bus");
  while (!Records().LoadOver) RunFrames();
  EXPECT_EQ(Records().voxelInfos->at("0").size(), 7u);
}

TEST_F(ModelLoading, FramesGoOnDuringTheParseAndAQuitDuringItIsClean) {
  WriteCells("cat", {16'000});
  Records().Load("cat");
  Worker::WaitUntilIdle();

  // The file has been read. Holding the worker up keeps the parse, which the next frame orders, from ending.
  std::promise<void> release;
  // A shared future can be copied along with the lambda, which a plain one cannot.
  Worker::Run([held = release.get_future().share()] { held.wait(); });
  for (int frame = 0; frame < 10; ++frame) runner->RunFrame(kFrameSeconds);
  // The model's own key is already written before the parse has ended.
  EXPECT_TRUE(Preferences::Has("cat"));
  EXPECT_FALSE(Records().LoadOver);

  // The worker has to be freed before the restart. What it still delivers belongs to the game that
  // has quit and must not appear in the new one, hence the empty cells after five frames.
  release.set_value();
  StartAgain();
  RunFrames(5);
  EXPECT_THAT(*Records().voxelInfos, IsEmpty());
  Open("cat");
  EXPECT_EQ(Records().voxelInfos->at("0").size(), 16'000u);
}

}  // namespace
