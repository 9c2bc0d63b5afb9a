/*
 * Checks a table of file lists against the exact sentence each gives, from an empty list, which
 * gives an empty text, up to four files.
 */
#include <gtest/gtest.h>

#include "core/save/SetAsideNotice.h"

namespace quillory {
namespace {

// Both furniture files share one phrase, and a name without a phrase becomes "a saved file". Two
// or more parts turn "was" into "were".
TEST(SetAsideNoticeTest, NamesEachPartOfTheSaveOnceInPlainWords) {
  const struct {
    std::vector<std::filesystem::path> files;
    std::string message;
  } kCases[] = {
      {{}, ""},
      {{"/saves/Terrain.db"}, "Your tunnel could not be read and was set aside"},
      {{"/saves/TableItemsSaveData.json", "/saves/InventorySaveData.json"},
       "The finds on your table and your backpack could not be read and were set aside"},
      {{"/saves/FurnitureSaveData.json", "/saves/StorageFurnitureSaveData.json", "/saves/LicensesData_2.json",
        "/saves/odd.json"},
       "Your furniture, your licences and a saved file could not be read and were set aside"},
  };
  for (const auto& one : kCases) EXPECT_EQ(SetAsideNotice::MessageFor(one.files), one.message);
}

}  // namespace
}  // namespace quillory
