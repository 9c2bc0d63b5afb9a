/*
 * Keeps one SQLite file open and refuses to work with content that fails its checks. Open tests
 * the pages, then the format version, and only then switches to WAL and creates the tables of a
 * new file. What it finds wrong leaves as a DatabaseError, whose isCorruption flag decides in the
 * constructor whether StartOver sets the file aside or the error goes on to the caller.
 */
#include "engine/storage/Database.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include "engine/storage/Files.h"

namespace quillory {

Database::Database(std::filesystem::path file, int formatVersion, std::string schema)
    : file(std::move(file)), formatVersion(formatVersion), schema(std::move(schema)) {
  try {
    Open();
  } catch (const DatabaseError& error) {
    if (!error.isCorruption)
      throw DatabaseError(fmt::format("cannot open {}: {}", this->file.string(), error.what()), false);
    StartOver(error.what());
  }
}

void Database::Closer::operator()(sqlite3* connection) const { sqlite3_close_v2(connection); }

void Database::Execute(const std::string& sql) {
  if (sqlite3_exec(connection.get(), sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
    throw DatabaseError::Of(connection.get());
  }
}

Statement Database::Prepare(std::string_view sql) { return {connection.get(), sql}; }

void Database::Transaction(const std::function<void()>& write) {
  // Takes the write lock at once, so a lock held elsewhere fails here, before `write` has run and
  // with nothing to roll back.
  Execute("BEGIN IMMEDIATE");
  try {
    write();
    Execute("COMMIT");
  } catch (...) {
    // Unchecked, for after some failures SQLite has rolled back by itself.
    sqlite3_exec(connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

void Database::StartOver(std::string_view reason) {
  // Closing would otherwise write the journal into the damaged file and delete it.
  if (connection) sqlite3_db_config(connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  connection.reset();
  const Files::Result moved = Files::SetAside(file, reason, {"-wal", "-shm"});
  if (!moved) throw DatabaseError(moved.error, false);
  hasStartedOver = true;
  Open();
}

void Database::Open() {
  sqlite3* opened = nullptr;
  const int result = sqlite3_open(file.c_str(), &opened);
  // SQLite hands out a connection even when opening fails. Owning it first lets the error be read
  // from it and still gets it closed.
  connection.reset(opened);
  if (result != SQLITE_OK) throw DatabaseError::Of(opened);

  CheckIntact();
  const bool isNew = ReadNumber("SELECT count(*) FROM sqlite_schema") == 0;
  const int64_t version = ReadNumber("PRAGMA user_version");
  if (!isNew && version != formatVersion) {
    throw DatabaseError(fmt::format("format version {}, not {}", version, formatVersion), true);
  }
  Execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
  // Tables and version are stored together, for tables left at version 0 by a crash would be set
  // aside at the next start.
  if (isNew) Transaction([this] { Execute(fmt::format("{}; PRAGMA user_version = {}", schema, formatVersion)); });
}

void Database::CheckIntact() {
  Statement check = Prepare("PRAGMA quick_check(1)");
  if (!check.Next() || check.Text(0) != "ok") throw DatabaseError("damaged pages", true);

  // SQLite reads the missing end of a last page as zeros, which can pass for data.
  std::error_code unknown;
  const uintmax_t size = std::filesystem::file_size(file, unknown);
  // With pages of 4096 bytes, a file of 10000 bytes has 1808 left over and counts as truncated,
  // while a new file of 0 bytes passes.
  if (!unknown && size % static_cast<uintmax_t>(ReadNumber("PRAGMA page_size")) != 0) {
    throw DatabaseError("truncated", true);
  }
}

int64_t Database::ReadNumber(std::string_view sql) {
  Statement query = Prepare(sql);
  return query.Next() ? query.Int(0) : 0;
}

}  // namespace quillory
