#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <stdexcept>

#include "engine/device/preference_store.h"

struct sqlite3;

namespace host {

class DatabaseError : public std::runtime_error {
 public:
  DatabaseError(const std::string& what, bool isDamage) : std::runtime_error(what), isDamage(isDamage) {}

  // The fault lies in the file's contents, not in reaching it.
  bool isDamage;
};

// An open SQLite file, made if it is missing. Every failure throws DatabaseError; closing rolls back what is not
// committed.
class Database {
 public:
  using Value = engine::PreferenceValue;
  using RowHandler = std::function<void(std::span<const Value> row)>;

  explicit Database(const std::filesystem::path& file);

  // Runs one statement with the values in place of its question marks. What is not an integer is read as text.
  void Run(const char* statement, std::initializer_list<Value> values = {}, const RowHandler& onRow = {});

 private:
  int Check(int status) const;

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

}  // namespace host
