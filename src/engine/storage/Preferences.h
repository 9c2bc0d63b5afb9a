#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

namespace quillory {

class Database;

/// Small typed values by key, read from memory. The app flushes its store at the end of every frame and after the
/// pause callbacks; destroying a store writes nothing.
class Preferences {
 public:
  /// The running app's store.
  static Preferences& Current();

  /// Loads the store of `dataFolder`. A damaged one is set aside; one that is sound but out of reach throws
  /// DatabaseError, since playing on from defaults would overwrite it.
  explicit Preferences(const std::filesystem::path& dataFolder);
  ~Preferences();

  /// A key that is absent, or holds another type, reads as `fallback`.
  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  bool HasKey(std::string_view key) const { return values.contains(key); }
  /// Whether the store was found emptied to no bytes, damaged and set aside, or with no value of a kind that it keeps,
  /// at this start or at one since the last `ForgetLoss`. Unlike a first start, the game's other files may still hold
  /// what was saved.
  bool WasLost() const { return HasKey(kLostKey); }
  void ForgetLoss() { DeleteKey(kLostKey); }

  void SetInt(std::string_view key, int value) { Set(key, value); }
  void SetFloat(std::string_view key, float value) { Set(key, value); }
  void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
  void DeleteKey(std::string_view key);
  void DeleteAll();

  /// Commits every change so far, all or none. A failure is logged once, and the next flush tries again.
  void Flush();
  /// From now on changes stay in memory, flushed or not.
  void Close();

 private:
  using Value = std::variant<int, float, std::string>;
  static constexpr std::string_view kLostKey = "preferencesLost";

  struct KeyHash : std::hash<std::string_view> {
    using is_transparent = void;
  };

  template <class T>
  const T* Find(std::string_view key) const;
  void Set(std::string_view key, Value value);
  void Open();
  void Load();
  void Commit();
  void WriteChanges();
  void MarkAllChanged();

  std::filesystem::path file;
  std::unique_ptr<Database> database;  ///< Empty until there is something to read or write.
  std::unordered_map<std::string, Value, KeyHash, std::equal_to<>> values;
  std::set<std::string> changedKeys;  ///< Set or deleted since the last commit.
  bool isFailing = false;
  bool isClosed = false;
  bool hasUnreadValues = false;
};

}  // namespace quillory
