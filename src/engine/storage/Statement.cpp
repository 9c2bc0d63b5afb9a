/*
 * Wraps a prepared SQLite statement so that every failure to prepare, bind or step becomes a
 * DatabaseError. Bind rewinds and fills the marks, Next or Run steps, and the column readers look
 * at the row that Next stopped on. The handle is finalized with the object.
 */
#include "engine/storage/Statement.h"

#include <sqlite3.h>

namespace quillory {

// Reads the connection's latest error, so it must come before any other call on that connection.
DatabaseError DatabaseError::Of(sqlite3* connection) {
  const int code = sqlite3_errcode(connection);
  return {sqlite3_errmsg(connection), code == SQLITE_CORRUPT || code == SQLITE_NOTADB};
}

Statement::Statement(sqlite3* connection, std::string_view sql) {
  sqlite3_stmt* prepared = nullptr;
  // The length is passed because a view need not end in a zero. Only the first statement in `sql`
  // is compiled.
  if (sqlite3_prepare_v2(connection, sql.data(), static_cast<int>(sql.size()), &prepared, nullptr) != SQLITE_OK) {
    throw DatabaseError::Of(connection);
  }
  handle.reset(prepared);
}

void Statement::Finalizer::operator()(sqlite3_stmt* handle) const { sqlite3_finalize(handle); }

bool Statement::Next() {
  const int result = sqlite3_step(handle.get());
  if (result == SQLITE_ROW) return true;
  if (result != SQLITE_DONE) Check(result);
  return false;
}

void Statement::Run() {
  while (Next()) continue;
}

int64_t Statement::Int(int column) const { return sqlite3_column_int64(handle.get(), column); }

double Statement::Double(int column) const { return sqlite3_column_double(handle.get(), column); }

std::string_view Statement::Text(int column) const {
  // Going by length keeps zero bytes inside a text. NULL reads as empty.
  const std::span<const std::byte> bytes = Blob(column);
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

std::span<const std::byte> Statement::Blob(int column) const {
  // The pointer is fetched before the size, since fetching it may convert the value and change its
  // length.
  const auto* bytes = static_cast<const std::byte*>(sqlite3_column_blob(handle.get(), column));
  return {bytes, static_cast<size_t>(sqlite3_column_bytes(handle.get(), column))};
}

// The result is ignored, as it only repeats a failure of the last step, which Next has already
// thrown.
void Statement::Rewind() { sqlite3_reset(handle.get()); }

void Statement::BindAt(int mark, int64_t value) { Check(sqlite3_bind_int64(handle.get(), mark, value)); }

void Statement::BindAt(int mark, double value) { Check(sqlite3_bind_double(handle.get(), mark, value)); }

// An empty view may have a null pointer, which SQLite would store as NULL.
void Statement::BindAt(int mark, std::string_view text) {
  const char* characters = text.empty() ? "" : text.data();
  Check(sqlite3_bind_text64(handle.get(), mark, characters, text.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
}

void Statement::BindAt(int mark, std::span<const std::byte> blob) {
  // A null pointer would be stored as NULL, so an empty span is bound as a blob of length 0.
  Check(blob.empty() ? sqlite3_bind_zeroblob(handle.get(), mark, 0)
                     : sqlite3_bind_blob64(handle.get(), mark, blob.data(), blob.size(), SQLITE_TRANSIENT));
}

void Statement::Check(int result) const {
  if (result != SQLITE_OK) throw DatabaseError::Of(sqlite3_db_handle(handle.get()));
}

}  // namespace quillory
