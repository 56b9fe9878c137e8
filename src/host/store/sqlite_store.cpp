/*
 * Keeps preferences as rows of keys and values in a SQLite file. Load reads them all through a
 * short-lived connection, and sets a damaged file aside to begin with an empty map. Commit writes
 * its changes as one transaction through writer_, which is opened at the first write and dropped
 * after a failure, so that the next Commit starts on a new connection.
 */
#include "host/store/sqlite_store.h"

#include <utility>

#include "engine/core/log.h"
#include "host/store/database.h"

namespace host {
namespace {

using namespace engine;
namespace fs = std::filesystem;

// The database itself, and the files that SQLite keeps beside it.
constexpr const char* kFileEndings[] = {"", "-wal", "-shm", "-journal"};

std::unique_ptr<Database> OpenForWriting(const fs::path& file) {
  auto database = std::make_unique<Database>(file);
  // With a write-ahead log, a commit need not wait for the disk, and a power cut still leaves a whole one.
  database->Run("PRAGMA journal_mode = WAL");
  database->Run("PRAGMA synchronous = NORMAL");
  // The value column has no type, so integers and text come back as the kind they were stored as.
  database->Run("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value NOT NULL)");
  return database;
}

void CheckSoundness(Database& database) {
  // Sound contents give the single row "ok". The throw passes out through Run and is marked as
  // damage, so Load moves the file aside.
  database.Run("PRAGMA integrity_check(1)", {}, [](auto verdict) {
    if (verdict[0] != Database::Value("ok")) throw DatabaseError("it fails the integrity check", true);
  });
}

bool HasTables(Database& database) {
  bool hasTables = false;
  database.Run("SELECT name FROM sqlite_schema", {}, [&](auto) { hasTables = true; });
  return hasTables;
}

// Takes the first free number, so earlier damaged files are not overwritten.
fs::path UnusedNameBeside(const fs::path& file) {
  for (int number = 1;; ++number) {
    const fs::path name = fmt::format("{}.damaged-{}", file.string(), number);
    if (!fs::exists(name)) return name;
  }
}

}  // namespace

SqliteStore::SqliteStore(fs::path file) : file_(std::move(file)) {}

SqliteStore::~SqliteStore() {
  try {
    // Back to a single file, which can be read also where nothing can be written.
    if (writer_) writer_->Run("PRAGMA journal_mode = DELETE");
  } catch (const DatabaseError& error) {
    Log::Warning("{} keeps its write-ahead log: {}", file_.string(), error.what());
  }
}

PreferenceMap SqliteStore::Load() {
  // Closes the writer first, as the files may be renamed below.
  writer_.reset();
  // Opening would create a missing file, so this is asked beforehand.
  if (!fs::is_regular_file(file_)) return {};
  try {
    return ReadAll();
  } catch (const DatabaseError& error) {
    // A locked or unreadable file may be sound, so it stays where it is.
    if (!error.isDamage) throw std::runtime_error(fmt::format("cannot read {}: {}", file_.string(), error.what()));
    MoveAside(error.what());
    return {};
  }
}

bool SqliteStore::Commit(const PreferenceChanges& changes) {
  try {
    Write(changes);
    isFailing_ = false;
  } catch (const DatabaseError& error) {
    // Closing rolls back a half-done transaction. Only the first failure in a row is reported; a
    // success arms the report again.
    writer_.reset();
    if (!std::exchange(isFailing_, true)) {
      Log::Report("Cannot write {} ({}); it will be tried again", file_.string(), error.what());
    }
  }
  return !isFailing_;
}

PreferenceMap SqliteStore::ReadAll() const {
  Database database(file_);
  CheckSoundness(database);
  PreferenceMap values;
  // A database without tables is merely new. One that has tables but no prefs fails in the SELECT
  // and counts as damaged.
  if (!HasTables(database)) return values;
  // The cast makes each key text, which the std::get below relies on.
  database.Run("SELECT CAST(key AS TEXT), value FROM prefs", {},
               [&](auto row) { values[std::get<std::string>(row[0])] = row[1]; });
  return values;
}

void SqliteStore::MoveAside(std::string_view damage) const {
  const fs::path aside = UnusedNameBeside(file_);
  for (const char* ending : kFileEndings) {
    // The side files move under the same new name, as the log may hold commits that the main file
    // lacks.
    const fs::path part = file_.string() + ending;
    if (fs::exists(part)) fs::rename(part, aside.string() + ending);
  }
  Log::Report("{} is damaged ({}); it is kept as {} and the game starts fresh", file_.string(), damage,
              aside.filename().string());
}

void SqliteStore::Write(const PreferenceChanges& changes) {
  if (!writer_) writer_ = OpenForWriting(file_);
  // Takes the write lock at once, so a busy database shows here and not halfway through.
  writer_->Run("BEGIN IMMEDIATE");
  // Clearing comes first, or it would wipe the values set along with it.
  if (changes.clearsAll) writer_->Run("DELETE FROM prefs");
  for (const auto& [key, value] : changes.values) {
    writer_->Run("INSERT OR REPLACE INTO prefs (key, value) VALUES (?, ?)", {key, value});
  }
  writer_->Run("COMMIT");
}

}  // namespace host
