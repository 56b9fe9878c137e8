/*
 * Wraps one SQLite connection. Run prepares a statement, binds its values, and hands each row to
 * the handler while the statement is still open. Check sees each status on the way and turns
 * failures into DatabaseError, marked as damage or not.
 */
#include "host/store/database.h"

#include <sqlite3.h>

#include <vector>

namespace host {
namespace {

// Long enough to outlast a reader's glance, short enough not to freeze the game.
constexpr int kBusyMilliseconds = 100;

int Bind(sqlite3_stmt* statement, int position, const Database::Value& value) {
  if (const int* number = std::get_if<int>(&value)) return sqlite3_bind_int(statement, position, *number);
  const std::string& text = std::get<std::string>(value);
  // SQLITE_STATIC means that SQLite does not copy the text; the list of values in Run outlives the
  // statement.
  return sqlite3_bind_text64(statement, position, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

Database::Value Column(sqlite3_stmt* statement, int column) {
  if (sqlite3_column_type(statement, column) == SQLITE_INTEGER) return sqlite3_column_int(statement, column);
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  // The length is asked for after the text, since fetching it may convert the value. NULL becomes
  // the empty string.
  return text ? std::string(text, sqlite3_column_bytes(statement, column)) : std::string();
}

}  // namespace

Database::Database(const std::filesystem::path& file) : connection_(nullptr, sqlite3_close) {
  sqlite3* connection = nullptr;
  const int status = sqlite3_open(file.c_str(), &connection);
  // Even a failed open usually gives a connection, which has to be closed and which holds the
  // message that Check reads.
  connection_.reset(connection);
  Check(status);
  sqlite3_busy_timeout(connection, kBusyMilliseconds);
}

void Database::Run(const char* statement, std::initializer_list<Value> values, const RowHandler& onRow) {
  sqlite3_stmt* prepared = nullptr;
  Check(sqlite3_prepare_v2(connection_.get(), statement, -1, &prepared, nullptr));
  // Made before the binding, so that a throw from there, from a step or from the handler still
  // finalizes the statement.
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> finalizer(prepared, sqlite3_finalize);

  int position = 0;
  // SQLite counts parameters from 1.
  for (const Value& value : values) Check(Bind(prepared, ++position, value));

  while (Check(sqlite3_step(prepared)) == SQLITE_ROW) {
    std::vector<Value> row;
    for (int column = 0; column < sqlite3_column_count(prepared); ++column) row.push_back(Column(prepared, column));
    if (onRow) onRow(row);
  }
}

int Database::Check(int status) const {
  if (status == SQLITE_OK || status == SQLITE_ROW || status == SQLITE_DONE) return status;
  // Our statements are sound, so the plain error means that the tables are not ours.
  const bool isDamage = status == SQLITE_CORRUPT || status == SQLITE_NOTADB || status == SQLITE_ERROR;
  throw DatabaseError(sqlite3_errmsg(connection_.get()), isDamage);
}

}  // namespace host
