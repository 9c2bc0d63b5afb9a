#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/storage/Statement.h"

namespace quillory {

/// One SQLite file. Every operation throws DatabaseError when it fails.
class Database {
 public:
  /// Opens `file` and checks all its pages; a new file gets its tables from the SQL in `schema`. A file that is
  /// corrupt, truncated or of another format version (1 or more) is set aside, and the database starts empty.
  Database(std::filesystem::path file, int formatVersion, std::string schema);

  /// Runs one or more statements that take no values.
  void Execute(const std::string& sql);
  [[nodiscard]] Statement Prepare(std::string_view sql);
  /// Stores all that `write` does or, when anything throws, none of it.
  void Transaction(const std::function<void()>& write);

  /// For an owner that cannot make sense of what it reads: sets the file aside, logs `reason` and starts empty.
  /// No Statement may be alive.
  void StartOver(std::string_view reason);
  /// Whether the file that was opened has been set aside.
  bool HasStartedOver() const { return hasStartedOver; }

 private:
  struct Closer {
    void operator()(sqlite3* connection) const;
  };

  void Open();
  void CheckIntact();
  int64_t ReadNumber(std::string_view sql);

  std::filesystem::path file;
  int formatVersion;
  std::string schema;
  std::unique_ptr<sqlite3, Closer> connection;
  bool hasStartedOver = false;
};

}  // namespace quillory
