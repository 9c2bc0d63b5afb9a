/*
 * Checks the JSON files behind SaveData by writing them by hand, loading them, saving them again
 * and comparing the text. The round trips pin down member names, which files already on a player's
 * disk depend on. Other tests cover the order of lists, the treatment of empty ones, and input
 * that is damaged or out of range. One last test makes the disk refuse a save. The tests share one
 * SaveData object and reach its files through the data folder.
 */
#include <nlohmann/json.hpp>

#include "core/save/SaveData.h"
#include "engine/storage/Files.h"
#include "support/AppTest.h"
#include "support/FullDisk.h"

namespace quillory {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Key;

class SaveDataTest : public AppTest {
 protected:
  void Put(const std::string& name, std::string_view text) {
    // ASSERT_TRUE needs a function that returns void, and a failure here leaves only this helper,
    // not the test that called it.
    ASSERT_TRUE(Files::Replace(setup.dataFolder / name, text));
  }
  std::string TextOf(const std::string& name) { return Files::Read(setup.dataFolder / name).content; }

  /// The file as `written` by hand loads, and is saved again with the same members and values.
  void ExpectRoundTrip(const std::string& name, const std::string& written, const auto& load, const auto& save) {
    Put(name, written);
    const auto content = std::invoke(load, data);
    // With the file deleted, the text compared below can only come from the save.
    ASSERT_TRUE(Files::Delete(setup.dataFolder / name));
    // Some loaders return a wrapper that may be empty, while the save takes the plain content, so
    // it is unwrapped where value() exists.
    if constexpr (requires { content.value(); }) {
      std::invoke(save, data, content.value());
    } else {
      std::invoke(save, data, content);
    }
    // Parsing and dumping both sides removes differences in spacing and member order. The order of
    // lists still counts, and so does the kind of number, since 8.0 and 8 are written differently.
    EXPECT_EQ(nlohmann::json::parse(TextOf(name)).dump(), nlohmann::json::parse(written).dump()) << name;
  }

  SaveData& data = Root().AddChild("Saves").Add<SaveData>();
};

TEST_F(SaveDataTest, ThePrisonsFilesKeepTheirMemberNames) {
  // The same record serves the item file and the table file, which differ only in their outer
  // names.
  const std::string item = R"({"itemIndexToSpawn": 4, "myKey": 7, "itemPosition": {"x": 1.5, "y": -2.0, "z": 3.0},
      "itemRotation": {"x": 0.0, "y": 1.0, "z": 0.0, "w": 0.0}})";
  ExpectRoundTrip("ItemSaveData.json", R"({"itemDataList": [{"key": 7, "itemDataValue": )" + item + "}]}",
                  &SaveData::LoadFromJsonItem, &SaveData::SaveIntoJsonItems);
  EXPECT_EQ(data.LoadFromJsonItem().at(0).second.itemPosition, Vec3(1.5f, -2, 3));
  // A quaternion with y = 1 and w = 0 is a half turn about the vertical. Comparing it with an
  // angle would reveal swapped components, which a round trip alone cannot.
  EXPECT_LT(AngleBetween(data.LoadFromJsonItem().at(0).second.itemRotation, Euler(0, 180, 0)), 0.1f);
  ExpectRoundTrip("TableItemsSaveData.json", R"({"tableDataList": [{"key": 7, "tableDataValue": )" + item + "}]}",
                  &SaveData::LoadFromJsonTableItem, &SaveData::SaveIntoJsonTableItem);
  // The quotes inside the name have to be escaped again when it is saved.
  ExpectRoundTrip("InventorySaveData.json", R"({"inventoryDataList": [{"key": 2, "inventoryDataValue":
      {"itemIndexToSpawn": 1, "itemName": "Old \"Boot\"", "myKey": 2}}]})",
                  &SaveData::LoadFromJsonInventoryItem, &SaveData::SaveIntoJsonInventoryItem);
  ExpectRoundTrip("DecorSaveData.json", R"({"decorDataList": [{"key": 1, "decorDataValue": {
      "decorPrefabIndexInDecorManager": 3, "myKey": 1, "decorPosition": {"x": 1.0, "y": 2.0, "z": 3.0},
      "decorRotation": {"x": 0.5, "y": -0.5, "z": 0.5, "w": 0.5}}}]})",
                  &SaveData::LoadFromJsonDecor, &SaveData::SaveIntoJsonDecor);
  ExpectRoundTrip(
      "GuardData.json", R"({"guardState": 1, "remainingTime": 1.25})",
      [](const SaveData& from) { return from.GetGuardSaveDataFromJson(); }, &SaveData::SaveIntoJsonGuardData);
}

TEST_F(SaveDataTest, TheShopsFilesKeepTheirMemberNames) {
  // Rack members hold lists as well as numbers, and the empty boxKeys has to come back as an empty
  // list, not go missing.
  const std::string furniture = R"({"furnitureDataList": [{"key": 1, "furnitureDataValue": {
      "furniturePrefabIndexInFurnitureManager": 2, "furniturePrefabIndexInStorageManager": 3, "myKey": 1,
      "furniturePosition": {"x": 1.0, "y": 2.0, "z": 3.0},
      "furnitureRotation": {"x": 1.0, "y": 0.0, "z": 0.0, "w": 0.0},
      "rackComponentsForSaving": [{"storageRackCapacity": 4, "storedProductPrefabLicenseNum": 5,
        "storedProductPrefabIndexInLicense": 6, "numOfStoredProducts": 7, "occupiedIndices": [0],
        "unOccupiedIndices": [1, 2], "storedBoxesIndicesInBoxManager": [3], "boxProductPrefabLicenseNum": [4],
        "boxProductPrefabIndexInLicense": [5], "numOfBoxProducts": [6], "isRacked": [true], "isSavedBox": [false],
        "boxKeys": [], "numOfStoredBoxes": 8}]}}]})";
  ExpectRoundTrip("FurnitureSaveData.json", furniture, &SaveData::LoadFromJsonFurniture,
                  &SaveData::SaveIntoJsonFurniture);
  ExpectRoundTrip("StorageFurnitureSaveData.json", furniture, &SaveData::LoadFromJsonStorageFurniture,
                  &SaveData::SaveIntoJsonStorageFurniture);
  // Key 5 stands before key 2 and has to stay there, so this list is not sorted by key as the
  // inventory is.
  ExpectRoundTrip("ProgressionObjectiveSaveData.json", R"({"progressionObjectivesDataList": [
      {"key": 5, "ProgressionObjectiveValue": 7}, {"key": 2, "ProgressionObjectiveValue": 1}]})",
                  &SaveData::LoadFromJsonProgressionObjective, &SaveData::SaveIntoJsonProgressionObjective);
  ExpectRoundTrip("StoreInteriorData.json", R"({"unlockedFloorTextures": [0, 2], "unlockedWallTextures": [1]})",
                  &SaveData::GetStoreInteriorDataFromJson, &SaveData::SaveIntoJsonStoreInterior);
  // The save receives only the record, so the 3 in the file name has to come from myLicenseNum.
  ExpectRoundTrip(
      "LicensesData_3.json", R"({"myLicenseNum": 3, "myNumOfProducts": 1, "licensePrice": 200,
      "reqShopLevel": 4, "isUnLocked": true, "products": [{"productIdentity": "SoapIcon", "product": "Soap",
      "perBoxPrice": 8.0, "marketPrice": 2.5, "unitPrice": 1.0, "userPrice": 2.75, "hasUserSetPrice": true,
      "spentEnergyForSetPrice": 2, "isClaimedAsGift": true}]})",
      [](const SaveData& from) { return from.GetLicenseDataFromJsonAt(3); }, &SaveData::SaveIntoJsonLicense);
}

TEST_F(SaveDataTest, AListLoadsInKeyOrderWithItsRepeats) {
  // Keys saved as 3, 1, 2, 1 load as 1, 1, 2, 3. Both records with key 1 survive, so the content
  // cannot pass through a container with unique keys.
  data.SaveIntoJsonInventoryItem({{3, {}}, {1, {}}, {2, {}}, {1, {}}});
  EXPECT_THAT(data.LoadFromJsonInventoryItem(), ElementsAre(Key(1), Key(1), Key(2), Key(3)));
}

TEST_F(SaveDataTest, AnEmptyListIsWrittenExceptByTheGuardedSaves) {
  data.SaveIntoJsonInventoryItem({});
  EXPECT_EQ(TextOf("InventorySaveData.json"), R"({"inventoryDataList":[]})");
  data.SaveIntoJsonDecor({{1, {}}});
  // The guarded save ignores an empty list and leaves record 1 in the file. The instant variant
  // writes the empty list and so really clears it.
  data.SaveIntoJsonDecor({});
  EXPECT_THAT(data.LoadFromJsonDecor(), ElementsAre(Key(1)));
  data.SaveIntoJsonDecorInstantly({});
  EXPECT_THAT(data.LoadFromJsonDecor(), IsEmpty());
}

TEST_F(SaveDataTest, AnUnreadableFileLoadsAsNothingAndIsKeptAside) {
  // The samples range from text cut short and bytes that are not UTF-8, through valid JSON of the
  // wrong shape, to a number too large for a double. The last one nests 50,000 lists, which could
  // exhaust the stack of a reader that calls itself for each level.
  const std::string damaged[] = {R"({"tableDataList": [{"key": 1)",
                                 "\xff\xfe",
                                 "null",
                                 "[]",
                                 "{}",
                                 R"({"tableDataList": 5})",
                                 R"({"tableDataList": [null]})",
                                 R"({"tableDataList": [{"key": "one"}]})",
                                 R"({"tableDataList": [{"key": 1e999}]})",
                                 R"({"tableDataList": [{"tableDataValue": {"itemPosition": [1, 2, 3]}}]})",
                                 std::string(50'000, '[') + std::string(50'000, ']')};
  int count = 0;
  for (const std::string& text : damaged) {
    Put("TableItemsSaveData.json", text);
    EXPECT_THAT(data.LoadFromJsonTableItem(), IsEmpty());
    data.SaveIntoJsonTableItem({});
    // The save that follows must not destroy the damaged text. Each copy gets the next number, so
    // the eleven samples end in files numbered 1 to 11.
    EXPECT_EQ(TextOf("TableItemsSaveData.json.unreadable-" + std::to_string(++count)), text);
  }
  // The guard file holds a single record, so a failed load gives no value here where a list would
  // be empty.
  for (const char* text : {" \n", "{", R"({"guardState": true})"}) {
    Put("GuardData.json", text);
    EXPECT_FALSE(data.GetGuardSaveDataFromJson()) << text;
  }
}

TEST_F(SaveDataTest, AbsurdNumbersAreBroughtIntoRangeAndCostNoOtherRecord) {
  // The key exceeds an int and the height exceeds a float, x and z are absent, the rotation has
  // zero length, and one member is unknown. The record still loads, with the numbers brought into
  // range and the rotation replaced by the default.
  Put("ItemSaveData.json", R"({"itemDataList": [{"key": 1e30, "itemDataValue": {"itemPosition": {"y": -1e300},
      "itemRotation": {"x": 0, "y": 0, "z": 0, "w": 0}, "unknown": 1}}]})");
  // The record is copied out of the temporary list, so it stays valid after this statement.
  const auto [key, item] = data.LoadFromJsonItem().at(0);
  EXPECT_GT(key, 0);
  EXPECT_TRUE(std::isfinite(Length(item.itemPosition)));
  EXPECT_EQ(item.itemRotation, Quat());

  // State 99 does not exist and becomes ShortRound, and the absent remaining time does not stop
  // the load.
  Put("GuardData.json", R"({"guardState": 99})");
  EXPECT_EQ(data.GetGuardSaveDataFromJson().value().guardState, GuardState::ShortRound);

  // JSON has no form for NaN or infinity. Record 1 has to stay loadable all the same, and record 2
  // must not be lost with it.
  data.SaveIntoJsonItems({{1, {.itemPosition = {std::nanf(""), kInfinity, 0}}}, {2, {}}});
  EXPECT_THAT(data.LoadFromJsonItem(), ElementsAre(Key(1), Key(2)));
}

TEST_F(SaveDataTest, AFailedSaveIsLoggedAndLeavesTheOldFile) {
  data.SaveIntoJsonItems({{1, {}}});
  {
    // The disk is full only within this block, so the load afterwards runs under normal
    // conditions.
    const FullDisk fullDisk;
    data.SaveIntoJsonItemInstantly({{2, {}}});
  }
  // Record 1 is still there, so a failed save must not have emptied or cut short the existing
  // file.
  EXPECT_THAT(data.LoadFromJsonItem(), ElementsAre(Key(1)));
  // Exactly one line is logged. Only its beginning is compared, as the rest depends on the error.
  EXPECT_THAT(logLines, ElementsAre(testing::StartsWith("SAVE-DATA : Error while saving Item JSON file: ")));
}

}  // namespace
}  // namespace quillory
