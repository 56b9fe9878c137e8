#pragma once

#include <filesystem>
#include <memory>

#include "engine/device/preference_store.h"

namespace host {

class Database;

// The preferences in an SQLite file: table `prefs`, columns `key` and `value`. A commit is one transaction, so a
// process that is killed leaves the file as one of its commits did.
class SqliteStore : public engine::PreferenceStore {
 public:
  explicit SqliteStore(std::filesystem::path file);
  ~SqliteStore() override;

  // A damaged file is moved aside, with a report, and gives no values. A sound one that cannot be read just now throws:
  // a game that started fresh would write over the player's progress.
  engine::PreferenceMap Load() override;

  // Reports the first of a run of failures.
  bool Commit(const engine::PreferenceChanges& changes) override;

 private:
  engine::PreferenceMap ReadAll() const;
  void MoveAside(std::string_view damage) const;
  void Write(const engine::PreferenceChanges& changes);

  std::filesystem::path file_;
  // Opened by the first commit, and again after one that failed.
  std::unique_ptr<Database> writer_;
  bool isFailing_ = false;
};

}  // namespace host
