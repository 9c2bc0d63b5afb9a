/*
 * Holds all preferences in a map and uses the database only to load them at the start and to store
 * changes. Setters and deletions touch the map and note the key in changedKeys; Flush then writes
 * just those keys in one transaction. The keys stay noted until a commit succeeds, so a failed
 * flush loses nothing. When the file turns out corrupt, it is set aside and, during play, filled
 * again from memory.
 */
#include "engine/storage/Preferences.h"

#include <algorithm>
#include <climits>
#include <vector>

#include "engine/app/App.h"
#include "engine/app/Log.h"
#include "engine/storage/Database.h"
#include "engine/storage/Files.h"

namespace quillory {
namespace {

// Database sets aside a store of any other version, so raising this number drops the players'
// saved values.
constexpr int kFormatVersion = 1;
// A column without a declared type keeps each value as the integer, real or text that it was given.
constexpr const char* kSchema = "CREATE TABLE preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID";

}  // namespace

Preferences& Preferences::Current() { return App::Current().ThePreferences(); }

Preferences::Preferences(const std::filesystem::path& dataFolder) : file(dataFolder / "preferences.db") {
  // Without a file no database is opened, and none is created before the first flush that has
  // changes.
  if (!Files::Exists(file)) return;
  std::error_code unknown;
  // Measured before Open, which writes tables into an empty file and so hides that it was empty.
  bool isLost = std::filesystem::file_size(file, unknown) == 0 && !unknown;
  Open();
  try {
    Load();
  } catch (const DatabaseError& error) {
    if (!error.isCorruption) throw;
    // Load may have failed halfway, and the rows read so far must not mix with a fresh store.
    values.clear();
    database->StartOver(error.what());
  }
  isLost = isLost || database->HasStartedOver() || (values.empty() && hasUnreadValues);
  // Kept in the store, so that a game that ends before it is told goes on knowing.
  if (isLost) SetInt(kLostKey, 1);
}

// Defined here, where Database is a complete type, as the unique_ptr needs to delete it.
Preferences::~Preferences() = default;

template <class T>
const T* Preferences::Find(std::string_view key) const {
  const auto found = values.find(key);
  return found == values.end() ? nullptr : std::get_if<T>(&found->second);
}

int Preferences::GetInt(std::string_view key, int fallback) const {
  const int* value = Find<int>(key);
  return value ? *value : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
  const float* value = Find<float>(key);
  return value ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
  const std::string* value = Find<std::string>(key);
  return value ? *value : std::string(fallback);
}

void Preferences::Set(std::string_view key, Value value) {
  const auto found = values.find(key);
  // The variant compares the type as well, so a float 1 set over an int 1 still counts as a
  // change.
  if (found != values.end() && found->second == value) return;
  values.insert_or_assign(std::string(key), std::move(value));
  changedKeys.emplace(key);
}

void Preferences::DeleteKey(std::string_view key) {
  if (values.erase(std::string(key)) > 0) changedKeys.emplace(key);
}

void Preferences::DeleteAll() {
  // Comes first, for once the map is empty the keys to delete are no longer known.
  MarkAllChanged();
  values.clear();
}

void Preferences::Flush() {
  if (changedKeys.empty() || isClosed) return;
  try {
    Commit();
    changedKeys.clear();
    isFailing = false;
  } catch (const DatabaseError& error) {
    // Only the first failure in a row is logged; a flush that succeeds sets the flag back.
    if (!std::exchange(isFailing, true)) Log::Error("the preferences are not saved: {}", error.what());
  }
}

void Preferences::Close() {
  isClosed = true;
  database.reset();
}

void Preferences::Open() { database = std::make_unique<Database>(file, kFormatVersion, kSchema); }

void Preferences::Load() {
  Statement rows = database->Prepare("SELECT key, typeof(value), value FROM preferences");
  std::vector<std::string> unread;
  while (rows.Next()) {
    const std::string_view type = rows.Text(1);
    if (type == "integer") {
      // Larger numbers stop at the limits of int: 3000000000 reads as 2147483647.
      values.emplace(rows.Text(0), static_cast<int>(std::clamp<int64_t>(rows.Int(2), INT_MIN, INT_MAX)));
    } else if (type == "real") {
      values.emplace(rows.Text(0), static_cast<float>(rows.Double(2)));
    } else if (type == "text") {
      values.emplace(rows.Text(0), std::string(rows.Text(2)));
    } else {
      unread.emplace_back(rows.Text(0));
    }
  }
  if (unread.empty()) return;
  Log::Error("{} holds {} values of no kind that the game keeps ({}...); they are left out", file.string(),
             unread.size(), unread.front());
  hasUnreadValues = true;
}

void Preferences::Commit() {
  if (!database) Open();
  try {
    WriteChanges();
  } catch (const DatabaseError& error) {
    if (!error.isCorruption) throw;
    // The file went bad during play, but memory still holds every value.
    MarkAllChanged();
    // The member is emptied first, so if starting over throws, the next flush finds no database
    // and opens one again. The old connection closes at the end of this line, before Open.
    std::exchange(database, nullptr)->StartOver(error.what());
    Open();
    WriteChanges();
  }
}

void Preferences::WriteChanges() {
  database->Transaction([this] {
    Statement store = database->Prepare("INSERT OR REPLACE INTO preferences VALUES (?, ?)");
    for (const std::string& key : changedKeys) {
      const auto found = values.find(key);
      // A changed key that is missing from the map was deleted; deleting a row that was never
      // stored does no harm.
      if (found == values.end()) {
        database->Prepare("DELETE FROM preferences WHERE key = ?").Bind(key).Run();
      } else {
        // The stored type picks the BindAt overload, and so the column type that Load will see.
        std::visit([&](const auto& value) { store.Bind(key, value).Run(); }, found->second);
      }
    }
  });
}

void Preferences::MarkAllChanged() {
  for (const auto& entry : values) changedKeys.insert(entry.first);
}

}  // namespace quillory
