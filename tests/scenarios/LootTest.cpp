/*
 * Plays digging for loot through the running game: finds turn up in the wall, are picked up, fall,
 * are saved and come back. Where a test needs a certain find, DigUp plants it by raising the swing
 * event itself; one test digs with the action button instead. The outcome is read from the item
 * manager, the backpack, the labels and the static values in PrefsManager, and Restart or Kill
 * then shows what the save has kept.
 */
#include "art/loot/Junk.h"
#include "art/loot/Money.h"
#include "core/GameManager.h"
#include "core/hints/Hint.h"
#include "core/hints/HintCanvas.h"
#include "core/interaction/ContinuousButtonHandler.h"
#include "core/interaction/GameplayCanvas.h"
#include "core/panels/UICanvases.h"
#include "core/prefs/PrefsManager.h"
#include "core/registry/EventManager.h"
#include "core/save/SaveData.h"
#include "core/state/GameConstants.h"
#include "engine/physics/RigidBody.h"
#include "engine/terrain/Terrain.h"
#include "engine/text/Label.h"
#include "prison/loot/InventoryManager.h"
#include "prison/loot/ItemInteractable.h"
#include "prison/loot/ItemManager.h"
#include "prison/loot/ItemObject.h"
#include "prison/tools/BedInteractable.h"
#include "scenes/gameplay/tables/LootTable.h"
#include "support/GameTest.h"
#include "support/Reported.h"

namespace quillory {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

// The floor of the cave is at y = -5.5, the centre at -4 less the radius of 1.5. The gauge test
// counts on a depth between five and six metres.
constexpr Vec3 kCave{-1.2f, -4, 2.7f};
constexpr float kCaveRadius = 1.5f;
const int kCoin = LootIndex(Finds::Coin);
const int kCap = LootIndex(Finds::BottleCap);
const int kBone = LootIndex(Finds::Bone);

/// The player stands in a round cave under his cell.
class LootTest : public GameTest {
 public:
  void SetUp() override {
    Carve(kCave, kCaveRadius);
    EnterCave();
  }

  ItemManager& Items() { return *Game().ItemManager; }
  InventoryManager& Backpack() { return *Game().InventoryManager; }
  std::string BackpackText() { return Game().UICanvases->backpackStatsIndicator->Text(); }
  std::string HintText() { return Game().UICanvases->hintCanvas->regularHint->hintText->Text(); }
  std::vector<int> Carried() {
    std::vector<int> indices;
    for (const auto& [key, record] : Backpack().Contents()) indices.push_back(record.itemIndexToSpawn);
    return indices;
  }

  void Carve(Vec3 place, float radius, float opacity = 1) {
    Items().earth->Edit({.brush = {.position = place, .size = radius}, .opacity = opacity});
  }
  void EnterCave() {
    // The feet start 0.1 above the cave's floor, and the wait lets him settle before a test looks
    // around or taps.
    PlaceAt(kCave + kDown * (kCaveRadius - 0.1f));
    Wait(0.5);
  }
  /// What a swing does that turns that entry up, in the wall at that yaw.
  ItemObject& DigUp(int index, float yaw = 0) {
    // Every layer gets this one entry, so the find is known whichever layer is nearest to the
    // point. The lists stay changed after the call.
    for (LayerData& layer : Items().layerData) layer.itemsToSpawn = {Items().itemScriptables.at(index)};
    // With a limit of 0 the first swing already exceeds it and turns an item up.
    GameConstants::mainDigTool.maxDig = 0;
    const Vec3 point = kCave + Euler(10, yaw, 0) * kForward * kCaveRadius;
    EventManager::CheckItemSpawn(point);
    Carve(point, 0.6f, 0.5f);
    Frames(3);
    // The newest find is last in the list. The reference holds only while the item exists: once
    // picked up it is soon destroyed, so a test that looks at it afterwards keeps a Ref.
    return *Items().LyingItems().back();
  }
  // Does not check that the item was taken, so it also serves for one that a full backpack
  // refuses.
  void PickUp(const ItemObject& item) {
    LookAt(item.object.Get<ItemInteractable>());
    TapAction();
  }
};

TEST_F(LootTest, ADropFollowsTheToolsCadenceAndComesFromTheNearestLayer) {
  std::vector<LayerData>& layers = Items().layerData;
  layers.resize(2);
  layers[0].LayerParent->SetPosition({0, -2, 0});
  layers[0].itemsToSpawn = {Items().itemScriptables[kCap]};
  layers[1].LayerParent->SetPosition({0, -4, 0});
  layers[1].itemsToSpawn = {Items().itemScriptables[kBone]};
  // Returns how many items lie there in total, not how many this call added.
  const auto swing = [&](int times, float height) {
    while (times-- > 0) EventManager::CheckItemSpawn({0, height, 0});
    return Items().LyingItems().size();
  };

  // An item comes with the swing that exceeds maxDig: at 9, nine swings give none, the tenth gives
  // one and the count starts again.
  GameConstants::mainDigTool.maxDig = 9;
  EXPECT_EQ(swing(9, -3), 0);
  EXPECT_EQ(swing(1, -3), 1);
  EXPECT_EQ(swing(4, -3), 1);
  // Four swings are already counted when the limit falls to 2, so the next one, the fifth, turns
  // an item up at once.
  GameConstants::mainDigTool.maxDig = 2;
  // At -3 both layers are 1 away and the first in the list supplies the cap; at -3.1 they are 1.1
  // and 0.9 away, so the second supplies the bone.
  ASSERT_EQ(swing(1, -3.1f), 2);
  EXPECT_EQ(Items().LyingItems()[0]->Record().itemIndexToSpawn, kCap);
  EXPECT_EQ(Items().LyingItems()[1]->Record().itemIndexToSpawn, kBone);
}

TEST_F(LootTest, AnItemSticksInTheWallAndIsTakenOnceHoweverOftenItIsTapped) {
  const Ref<ItemObject> bone = DigUp(kBone);
  LookAt(bone->object.Get<ItemInteractable>());
  Wait(1.5);
  EXPECT_TRUE(bone->rigid->IsKinematic());
  EXPECT_NEAR(Items().earth->DistanceAt(bone->transform.Position()), 0, 0.08f);
  EXPECT_TRUE(Game().UICanvases->mainObj->IsActive());
  EXPECT_THAT(Game().UICanvases->indetifierTMP->Text(), HasSubstr("Bone ( "));
  Screenshot("loot-in-wall");

  // Read before the taps, so that the third one lands on the same spot whatever the pick-up does
  // to the button.
  const Vec2 button = UiRect::Of(Game().GameplayCanvas->actionBttnContinuous->object).ScreenRect().Center();
  Tap(ScreenPoint({0.5f, 0.5f}));
  Tap(ScreenPoint({0.5f, 0.5f}));
  EXPECT_EQ(HintText(), "Picked Up Item : <color=yellow>Bone</color>");
  Tap(button);
  EXPECT_FALSE(Game().UICanvases->mainObj->IsActive());
  // On its way to the backpack the item hangs under itemLerpPos; at the end it is destroyed and
  // the Ref turns false.
  ASSERT_TRUE(WaitUntil([&] { return bone->object.Parent() == &Items().itemLerpPos->object; }, 0.5));
  Screenshot("loot-picked");
  Wait(0.3);
  EXPECT_FALSE(bone);
  EXPECT_THAT(Carried(), ElementsAre(kBone));
  EXPECT_EQ(BackpackText(), "1 / 5");
  EXPECT_EQ(PrefsManager::hourItemsCollected, 1);
}

TEST_F(LootTest, AFullBackpackRefusesAnItemButNotCoinsUntilItIsUpgraded) {
  // The finds of this test are at least 50 degrees apart, which is about 1.25 along the wall's
  // chord, so the carved holes of radius 0.6 do not run into each other.
  for (int i = 0; i < 5; ++i) PickUp(DigUp(kCap, 50.f * static_cast<float>(i)));
  EXPECT_EQ(Game().UICanvases->backpackStatsIndicator->color.g, 0);

  // A plain reference is enough here, since the refused item stays in the wall and is picked up
  // again after the upgrade.
  const ItemObject& bone = DigUp(kBone, -50);
  PickUp(bone);
  Wait(0.5);
  EXPECT_EQ(HintText(), "Backpack is <color=red>FULL</color>");
  EXPECT_EQ(BackpackText(), "5 / 5");

  const float cash = PrefsManager::playerCash;
  // The coin adds to the cash and takes no slot: the bone is later the sixth item, not the
  // seventh.
  PickUp(DigUp(kCoin, -100));
  EXPECT_EQ(PrefsManager::playerCash, cash + Items().itemScriptables[kCoin]->itemCollectionData.amount);
  EXPECT_THAT(AttributionEvents(), Contains(HasSubstr("CoinDig")));

  Backpack().UpgradeBagCapacity();
  PickUp(bone);
  EXPECT_EQ(BackpackText(), "6 / 8");
  EXPECT_EQ(Game().UICanvases->backpackStatsIndicator->color.g, 1);
  // Ten upgrades are more than the list is expected to allow, and the level must stop at its last
  // index.
  for (int i = 0; i < 10; ++i) Backpack().UpgradeBagCapacity();
  EXPECT_EQ(PrefsManager::currentBackpackUpgrade, std::ssize(Backpack().backPackUpgrades) - 1);
}

TEST_F(LootTest, WithAFullBackpackThePlayerDigsOnPastWhatHeFindsAndNoneOfItIsLost) {
  PrefsManager::isFirstTime = 1;
  PlaceAt({-0.2f, 0, 4}, -90, 35);
  LookAt(*Game().BedInteractable);
  TapAction();
  EnterCave();
  // Coins are taken even with a full backpack, so one among the finds could be missing from the
  // six that must remain lying.
  for (LayerData& layer : Items().layerData) {
    std::erase_if(layer.itemsToSpawn, [](auto entry) { return entry->itemCollectionData.itemType == ItemType::Coins; });
  }
  // Only the count is set and the backpack holds no such items; five is the capacity before any
  // upgrade.
  PrefsManager::backpackItemsCount = 5;
  Face(0, 85);
  const float start = Feet().y;
  // Ends at the sixth find; the bound of 60 keeps a dig that finds nothing from running on
  // forever.
  for (int attempt = 0; attempt < 60 && Items().LyingItems().size() < 6; ++attempt) {
    PrefsManager::currentDirtSize = 0;
    if (!Game().GameplayCanvas->actionBttnContinuous->isOn) TapAction();
    HoldAction(0.3);
    Wait(0.8);
  }
  Wait(3);
  Screenshot("loot-in-shaft");
  EXPECT_LT(Feet().y, start - 2) << "six finds are some 24 swings of the cup";
  EXPECT_THAT(Items().LyingItems(), SizeIs(6));
  for (const Ref<ItemObject>& item : Items().LyingItems()) {
    EXPECT_NEAR(Items().earth->DistanceAt(item->transform.Position()), 0.1f, 0.15f);  // One may lie on another.
  }
}

TEST_F(LootTest, AnItemDugFreeFallsOnceItIsSeenAndIsRestoredWhereItLanded) {
  const ItemObject& cap = DigUp(kCap, 90);
  const Vec3 inWall = cap.transform.Position();
  // He turns his back on the item, which must hang at exactly the same place although the earth
  // under it is gone.
  Face(-90);
  // Fourteen overlapping holes, the last one 6.5 down, make a shaft that ends 7.1 below the item.
  // Resting on its floor, the item is some 7 lower than before.
  for (float down = 0; down < 7; down += 0.5f) Carve(inWall + kDown * down, 0.6f);
  Wait(1.5);
  EXPECT_EQ(cap.transform.Position(), inWall);

  LookAt(inWall);
  Wait(5);
  const float firstFloor = cap.transform.Position().y;
  EXPECT_NEAR(firstFloor, inWall.y - 7, 0.3f);
  // The floor is dug away under an item that has already landed, and it must fall again, by about
  // the hole's radius.
  Carve(cap.transform.Position(), 0.8f);
  Wait(4);
  const Vec3 landed = cap.transform.Position();
  EXPECT_NEAR(landed.y, firstFloor - 0.8f, 0.3f);

  Restart();
  ASSERT_THAT(Items().LyingItems(), SizeIs(1));
  EXPECT_THAT(Items().LyingItems()[0]->transform.Position(), IsNear(landed, 0.01f));
}

TEST_F(LootTest, AnItemPushedThroughTheGroundComesBack) {
  ItemObject& cap = DigUp(kCap);
  Carve(cap.transform.Position(), 0.5f);
  Wait(4);
  // The item must have come loose first, since one still stuck in the wall would not show the
  // recovery tested here.
  ASSERT_FALSE(cap.rigid->IsKinematic());
  const Vec3 resting = cap.transform.Position();
  cap.transform.Translate(kDown);
  Wait(2);
  EXPECT_THAT(cap.transform.Position(), IsNear(resting, 0.3f));
}

TEST_F(LootTest, ARestoredItemThatIsPickedUpIsOnlyInTheBackpackAfterAKill) {
  DigUp(kBone);
  DigUp(kCap, 90);
  Restart();
  // The cave is entered again but not carved again: the earth comes back from the save.
  EnterCave();
  ASSERT_THAT(Items().LyingItems(), SizeIs(2));
  PickUp(*Items().LyingItems()[0]);
  // There is no wait after the tap, so the item must have left one save and entered the other
  // before its flight is over.
  Kill();
  EXPECT_THAT(Carried(), ElementsAre(kBone));
  ASSERT_THAT(Items().LyingItems(), SizeIs(1));
  EXPECT_EQ(Items().LyingItems()[0]->Record().itemIndexToSpawn, kCap);
}

TEST_F(LootTest, AResetClearsTheTunnelButNotTheBackpackAndFreesTheKeys) {
  DigUp(kCap, 90);
  PickUp(DigUp(kBone));
  // He leaves the cave first, because the reset clears the tunnel around him.
  PlaceAt(kZero);
  Game().GameManager->ResetPlayerProgress();
  Wait(1);
  EXPECT_THAT(Items().itemsParent->Children(), IsEmpty());
  EXPECT_THAT(SaveData::Instance()->LoadFromJsonItem(), IsEmpty());

  // Two items were dug up before the reset, so a key of 1 shows that the numbering starts over.
  EXPECT_EQ(DigUp(kCoin, 180).myKey, 1);
  Restart();
  EXPECT_THAT(Items().LyingItems(), SizeIs(1));
  EXPECT_THAT(Carried(), ElementsAre(kBone));
}

TEST_F(LootTest, TheBackpackIsCountedFromItsFileSkipsUnknownItemsAndGivesUpTheOldestFirst) {
  // The keys are out of order on purpose: the bone has the lowest, 0, and is the oldest, while 999
  // is not in the catalogue.
  SaveData::Instance()->SaveIntoJsonInventoryItem({{2, {kCap, "", 2}}, {0, {kBone, "", 0}}, {1, {999, "", 1}}});
  SaveData::Instance()->SaveIntoJsonItems({{1, {-1, 1, kCave, {}}}});
  // This count contradicts the file, and the file wins: of its three records two are known, hence
  // "2 / 5".
  PrefsManager::backpackItemsCount = 5;
  Kill();
  EXPECT_EQ(BackpackText(), "2 / 5");
  EXPECT_THAT(Items().LyingItems(), IsEmpty());
  EXPECT_THAT(logLines, Contains(HasSubstr("saved item is skipped: the catalogue has no entry 999")));
  EXPECT_THAT(logLines, Contains(HasSubstr("saved item is skipped: the catalogue has no entry -1")));

  Backpack().DirectRemoveItemFromInv();
  Kill();
  EXPECT_THAT(Carried(), ElementsAre(kCap));
}

TEST_F(LootTest, TheGaugeShowsTheDepthOfTheFeetAndReportsWholeMetres) {
  // Stays empty until a report arrives, so a missing report is not mistaken for a depth of 0.
  std::optional<int> reported;
  EventManager::OnProgressionTracking.Subscribe(Owner(), [&](Objectives kind, std::optional<int> value) {
    if (kind == Objectives::Height) reported = value;
  });
  Frames();
  EXPECT_NEAR(std::stof(Game().UICanvases->heightLevelTMP->Text()), -Feet().y, 0.02f);
  // The feet are some 5.4 to 5.5 deep, and only the full metres count.
  EXPECT_EQ(reported, 5);
  EXPECT_EQ(PrefsManager::targetHeight, 5);
}

}  // namespace
}  // namespace quillory
