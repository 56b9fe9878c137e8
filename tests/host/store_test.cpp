/*
 * Writes preferences through the SQLite store and checks what a later run finds, also after a
 * kill, damage, a failed write or a lock held elsewhere. Preferences reach the file when frames
 * run, so tests run frames before they look. Restart opens the same file again, while Stored reads
 * it through a second store and so sees what is on disk.
 */
#include <gmock/gmock.h>

#include <csignal>
#include <thread>

#include "engine/core/files.h"
#include "engine/device/preferences.h"
#include "host/store/database.h"
#include "host/store/sqlite_store.h"
#include "support/engine_test.h"

namespace {

using namespace engine;
using namespace host;
using namespace std::literals;
using testing::HasSubstr;
using testing::ThrowsMessage;

class StoreTest : public EngineTest {
 protected:
  void Configure(Platform& platform) override { platform.store = &store.emplace(file); }

  PreferenceMap Stored() const { return SqliteStore(file).Load(); }

  void CloseStore() {
    // The runner goes first, because its platform holds a pointer to the store.
    runner.reset();
    store.reset();
  }

  TemporaryFolder data;
  std::filesystem::path file = data / "prefs.sqlite";
  std::optional<SqliteStore> store;
};

TEST_F(StoreTest, KeepsValuesAndTheirTypesAcrossRuns) {
  Preferences::SetInt("dropped", 1);
  RunFrames();
  Preferences::Clear();
  // Digits must stay text, a quote in a key must not end the statement, and the zero byte must not
  // end the value.
  const PreferenceMap values{{"number", -7}, {"digits", "007"}, {"empty", ""}, {"'; DROP TABLE prefs", "ไทย\0!"s}};
  for (const auto& [key, value] : values) {
    const int* number = std::get_if<int>(&value);
    number ? Preferences::SetInt(key, *number) : Preferences::SetString(key, std::get<std::string>(value));
  }
  RunFrames();
  Restart();
  EXPECT_EQ(Preferences::GetInt("number"), -7);
  EXPECT_EQ(Stored(), values);
}

TEST_F(StoreTest, KilledProcessLeavesAWholeFrame) {
  constexpr int kKeys = 200;
  const auto playUntilKilled = [&](std::chrono::microseconds life) {
    Restart();
    for (int frame = Preferences::GetInt("0") + 1, first = frame;; ++frame) {
      for (int key = 0; key < kKeys; ++key) Preferences::SetInt(std::to_string(key), frame);
      RunFrames();
      // The clock starts after the first whole frame, so each round stores at least one frame more
      // than the last.
      if (frame == first) std::thread([life] { std::this_thread::sleep_for(life), raise(SIGKILL); }).detach();
    }
  };

  // EXPECT_EXIT forks, and an open SQLite connection must not be carried into the child.
  CloseStore();
  PreferenceValue previous = 0;
  for (int round = 0; round < 12; ++round) {
    // The delay grows from 0 to about 14.7 milliseconds, so that the kill falls at different
    // points of a write.
    EXPECT_EXIT(playUntilKilled(round * 1337us), testing::KilledBySignal(SIGKILL), "");
    const PreferenceMap stored = Stored();
    ASSERT_EQ(stored.size(), kKeys);
    // A frame gives all 200 keys the same number; two different ones would mean that half a frame
    // was kept.
    EXPECT_THAT(stored, testing::Each(testing::Pair(testing::_, stored.at("0"))));
    EXPECT_GT(stored.at("0"), std::exchange(previous, stored.at("0")));
  }
}

TEST_F(StoreTest, DamagedFilesAreMovedAsideAndNeverLost) {
  // Long enough to fill several pages, so that the file can be cut in half or damaged past its
  // first 4096 bytes.
  Preferences::SetString("progress", std::string(50'000, 'x'));
  RunFrames();
  CloseStore();
  const std::string sound = *ReadFile(file);
  const std::string damaged[] = {std::string(2000, '?'), sound.substr(0, sound.size() / 2),
                                 std::string(sound).replace(4096, 4096, 4096, '\xff')};

  for (const std::string& bytes : damaged) {
    CloseStore();
    WriteFile(file, bytes);
    Restart();
    EXPECT_FALSE(Preferences::Has("progress"));
    Preferences::SetInt("fresh", 1);
    RunFrames();
    EXPECT_EQ(Stored(), (PreferenceMap{{"fresh", 1}}));
  }
  EXPECT_TRUE(WasLogged("is damaged"));
  for (int i = 0; i < 3; ++i) EXPECT_EQ(ReadFile(data / fmt::format("prefs.sqlite.damaged-{}", i + 1)), damaged[i]);
}

TEST_F(StoreTest, FailedWriteIsReportedAndTriedAgain) {
  // A directory in the file's place makes writing fail.
  std::filesystem::create_directory(file);
  Restart();
  Preferences::SetInt("early", 1);
  RunFrames();
  EXPECT_TRUE(WasLogged("Cannot write"));

  std::filesystem::remove(file);
  Preferences::SetInt("late", 2);
  // Leaves time for another try, which must also bring the value whose first write failed.
  RunSeconds(3);
  EXPECT_EQ(Stored(), (PreferenceMap{{"early", 1}, {"late", 2}}));
}

TEST_F(StoreTest, FileThatIsOnlyBusyIsNotTakenForDamaged) {
  Preferences::SetInt("progress", 5);
  RunFrames();
  CloseStore();
  {
    Database other(file);
    // Keeps other connections from reading. The store must report that rather than move the file
    // aside, and the value must be there once the lock is gone.
    other.Run("BEGIN EXCLUSIVE");
    EXPECT_THAT([&] { Stored(); }, ThrowsMessage<std::runtime_error>(HasSubstr("cannot read")));
  }
  EXPECT_EQ(Stored(), (PreferenceMap{{"progress", 5}}));
}

}  // namespace
