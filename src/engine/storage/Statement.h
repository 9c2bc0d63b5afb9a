#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace quillory {

struct DatabaseError : std::runtime_error {
  DatabaseError(const std::string& message, bool isCorruption) : runtime_error(message), isCorruption(isCorruption) {}
  /// The last failure of `connection`.
  static DatabaseError Of(sqlite3* connection);

  bool isCorruption;  ///< The file's content is at fault, rather than a full disk or a lock.
};

/// A prepared SQL statement, which may be bound and run many times. It must not outlive its Database.
class Statement {
 public:
  Statement(sqlite3* connection, std::string_view sql);

  /// Rewinds, and copies `values` into the `?` marks in order: integers, reals, text or spans of bytes.
  template <class... Values>
  Statement& Bind(const Values&... values) {
    Rewind();
    [[maybe_unused]] int mark = 0;
    (BindAt(++mark, values), ...);
    return *this;
  }

  /// Moves to the next row; false when there is none left.
  [[nodiscard]] bool Next();
  /// Runs a statement whose rows, if any, are of no interest.
  void Run();

  /// The current row, by column from 0. Text and blobs last until the statement moves on.
  int64_t Int(int column) const;
  double Double(int column) const;
  std::string_view Text(int column) const;
  std::span<const std::byte> Blob(int column) const;

 private:
  struct Finalizer {
    void operator()(sqlite3_stmt* handle) const;
  };

  void Rewind();
  void BindAt(int mark, int value) { BindAt(mark, int64_t{value}); }
  void BindAt(int mark, int64_t value);
  void BindAt(int mark, double value);
  void BindAt(int mark, std::string_view text);
  void BindAt(int mark, std::span<const std::byte> blob);
  void Check(int result) const;

  std::unique_ptr<sqlite3_stmt, Finalizer> handle;
};

}  // namespace quillory
