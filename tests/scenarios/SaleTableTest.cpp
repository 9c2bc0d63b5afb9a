/*
 * Plays the sale from laying to payment: the player puts finds from his backpack on the table, the
 * count sends them off for a price, and the haggling raises that price against a cost in cash.
 * Laying and haggling go through taps and drags as a player makes them, while the count and the
 * panel are started directly, so no guard has to come. The tests compare several records that must
 * agree: the objects on the table, the backpack, the preferences, the GameConstants values and the
 * saved table, which must also bring the finds back after Kill().
 */
#include "art/furniture/Tables.h"
#include "art/loot/Junk.h"
#include "core/hints/Hint.h"
#include "core/hints/HintCanvas.h"
#include "core/panels/UICanvas.h"
#include "core/panels/UICanvases.h"
#include "core/prefs/PrefsManager.h"
#include "core/save/SaveData.h"
#include "core/state/GameConstants.h"
#include "engine/text/Label.h"
#include "engine/ui/Slider.h"
#include "prison/loot/InventoryManager.h"
#include "prison/table/NegotiateCanvas.h"
#include "prison/table/TableInteractable.h"
#include "prison/table/TableItemObject.h"
#include "prison/table/TableManager.h"
#include "scenes/gameplay/tables/LootTable.h"
#include "support/GameTest.h"
#include "support/LayoutFaults.h"
#include "support/Reported.h"

namespace quillory {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

const int kCap = LootIndex(Finds::BottleCap);    // Worth 2.
const int kBone = LootIndex(Finds::Bone);        // 2.
const int kSock = LootIndex(Finds::Sock);        // 3.
const int kCan = LootIndex(Finds::RustyCan);     // 3.
const int kDuck = LootIndex(Finds::RubberDuck);  // 5.

/// The player stands in his cell, before the sale table.
class SaleTableTest : public GameTest {
 public:
  TableManager& Table() { return *Game().TableManager; }
  NegotiateCanvas& Negotiation() { return *Game().UICanvases->negotiateUICanvas; }
  std::string HintText() { return Game().UICanvases->hintCanvas->regularHint->hintText->Text(); }
  // Reads the save anew at each call. The keys of the list are dropped, since each record carries
  // its own in myKey.
  std::vector<TableSaveData> TableFile() {
    std::vector<TableSaveData> records;
    for (const auto& [key, record] : SaveData::Instance()->LoadFromJsonTableItem()) records.push_back(record);
    return records;
  }
  std::vector<int> OnTheTable() {
    std::vector<int> indices;
    for (const Ref<TableItemObject>& item : Table().allTableObjs)
      indices.push_back(item->tableSaveData.itemIndexToSpawn);
    return indices;
  }

  void FaceTable() {
    PlaceAt({0.5f, 0, 1.1f}, 90, 30);
    LookAt(The<TableInteractable>());
  }
  // One tap lays one find, and 0.6 s pass before the next so that it can come to rest. The player
  // is turned to the table first because a tap acts on what he looks at.
  void LayAll(int count) {
    FaceTable();
    for (int i = 0; i < count; ++i) {
      TapAction();
      Wait(0.6);
    }
  }
  /// The guard's side: what he does once the items are counted.
  void OpenNegotiation(int value) {
    Negotiation().Init(value);
    Game().UICanvases->NewCanvasState(*Negotiation().uiCanvas, true, true, false);
    Wait(0.6);
  }
  // Drags level from the middle of the track. A fraction of 1.1 aims a tenth of the track's length
  // past its right end, so that the slider is sure to reach its maximum.
  void DragSliderTo(float fraction) {
    const Rect track = Negotiation().negotiateSlider->rect.ScreenRect();
    const Vec2 from = track.Center();
    Drag(from, {Lerp(track.min.x, track.max.x, fraction), from.y});
  }
};

TEST_F(SaleTableTest, AnEmptyBackpackLaysNothing) {
  FaceTable();
  EXPECT_EQ(HintText(), "Place Item on the Table");
  TapAction();
  // The hint answers the tap at once, with no wait in between.
  EXPECT_EQ(HintText(), "Backpack is <color=red> EMPTY </color>");
  EXPECT_THAT(Table().allTableObjs, IsEmpty());
  EXPECT_TRUE(GameConstants::isTableEmpty.Get());
}

TEST_F(SaleTableTest, ItemsLeaveTheBackpackOldestFirstTakeThePosesInTurnAndSurviveAKill) {
  Carry({kCap, kBone, kSock, kCan, kDuck});
  // With the list cut to five poses the turn comes round within one load: the order expected below
  // is 0, 1, 2, 3, 0, so the fifth find takes the same place as the first.
  Table().itemPoses.resize(5);
  LayAll(5);
  EXPECT_THAT(OnTheTable(), ElementsAre(kCap, kBone, kSock, kCan, kDuck));
  EXPECT_THAT(Game().InventoryManager->Contents(), IsEmpty());
  EXPECT_EQ(PrefsManager::backpackItemsCount, 0);
  EXPECT_EQ(Game().UICanvases->backpackStatsIndicator->Text(), "0 / 5");
  EXPECT_FALSE(GameConstants::isTableEmpty.Get());

  // Holds the positions as plain values, so they can still be compared after Kill().
  std::vector<Vec3> poses;
  for (const int pose : {0, 1, 2, 3, 0}) poses.push_back(Table().itemPoses[pose]->Position());
  // Asks for the table afresh at each call, because the check runs both before and after Kill().
  // The ASSERT on the size guards the indexing below it; when it fails, it leaves this lambda and
  // not the test.
  const auto expectOnPoses = [&] {
    ASSERT_THAT(Table().allTableObjs, SizeIs(poses.size()));
    for (size_t i = 0; i < poses.size(); ++i) {
      const Ref<TableItemObject>& item = Table().allTableObjs[i];
      EXPECT_THAT(item->transform.Position(), IsNear(poses[i], 1e-4f)) << i;
      EXPECT_EQ(item->object.Parent(), &Table().tableParent->object);
    }
  };
  expectOnPoses();
  const std::vector<TableSaveData> file = TableFile();
  ASSERT_THAT(file, SizeIs(5));
  for (size_t i = 0; i < file.size(); ++i) {
    EXPECT_EQ(file[i].itemPosition, poses[i]);
    // Keys count up from 0 in the order of laying.
    EXPECT_EQ(file[i].myKey, static_cast<int>(i));
  }

  Kill();
  EXPECT_THAT(OnTheTable(), ElementsAre(kCap, kBone, kSock, kCan, kDuck));
  expectOnPoses();
  EXPECT_FALSE(GameConstants::isTableEmpty.Get());
  EXPECT_THAT(Game().InventoryManager->Contents(), IsEmpty());
}

TEST_F(SaleTableTest, TheCountSendsEveryItemToTheGuardAndTheHagglingPaysForItsPrice) {
  // Worth 2 + 3 + 5 = 10, which the count has to reach.
  Carry({kCap, kSock, kDuck});
  LayAll(3);
  PrefsManager::playerCash = 0;
  const int soldBefore = PrefsManager::hourItemsSold;
  // Follows the last find on its way. The reference turns false once the object is destroyed, so
  // the wait below tests it before asking for a position.
  Ref<TableItemObject> last = Table().allTableObjs.back();
  const Vec3 sellPoint = Table().itemSellPoint->Position();

  Table().SellAllItems();
  EXPECT_TRUE(Table().IsSelling());
  ASSERT_TRUE(WaitUntil([&] { return !last || Distance(last->transform.Position(), sellPoint) < 0.1f; }, 2));
  ASSERT_TRUE(WaitUntil([&] { return !Table().IsSelling(); }, 3));
  EXPECT_FALSE(last);
  EXPECT_EQ(GameConstants::itemsSaleValue.Get(), 10);
  EXPECT_EQ(PrefsManager::lastItemsSellValue, 10);
  EXPECT_EQ(PrefsManager::hourItemsSold, soldBefore + 3);
  EXPECT_EQ(PrefsManager::tablePos, 0);
  EXPECT_TRUE(GameConstants::isTableEmpty.Get());
  EXPECT_THAT(TableFile(), IsEmpty());
  EXPECT_THAT(Table().tableParent->object.Children(), IsEmpty());

  OpenNegotiation(GameConstants::itemsSaleValue.Get());
  NegotiateCanvas& haggling = Negotiation();
  EXPECT_EQ(Time::Scale(), 0);
  // A price of 10 can be haggled up to 20, and the panel starts at 13, where it costs nothing yet.
  EXPECT_EQ(haggling.minValueTxt->Text(), "10");
  EXPECT_EQ(haggling.maxValueTxt->Text(), "20");
  EXPECT_EQ(haggling.currentValueTxt->Text(), "13");
  EXPECT_EQ(haggling.currentCostTxt->Text(), "<sprite=1> 0");
  EXPECT_EQ(GameConstants::initialItemsSaleValue.Get(), 13);
  EXPECT_TRUE(GameConstants::negotiationInProgress.Get());

  // Halves go to the even neighbour: 14.5 shows 14 and 15.5 shows 16. Rounding halves up would
  // show 15 for the first.
  haggling.negotiateSlider->SetValue(14.5f);
  EXPECT_EQ(haggling.currentValueTxt->Text(), "14");
  haggling.negotiateSlider->SetValue(15.5f);
  EXPECT_EQ(haggling.currentValueTxt->Text(), "16");
  DragSliderTo(1.1f);
  EXPECT_EQ(haggling.currentValueTxt->Text(), "20");
  EXPECT_EQ(haggling.currentCostTxt->Text(), "<sprite=1> 2");
  EXPECT_EQ(haggling.currentCostTxt->color, haggling.redColor);
  // With no cash the cost of 2 cannot be met, so the press must bring a warning and leave the
  // panel open and the game stopped.
  Press(*haggling.sellButton);
  Wait(0.3);
  EXPECT_EQ(Game().UICanvases->hintCanvas->warningHint->hintText->Text(), "Not Enough Cash!");
  EXPECT_TRUE(haggling.IsOpen());
  EXPECT_EQ(Time::Scale(), 0);

  PrefsManager::playerCash = 5;
  // Moves the slider away and back after the cash has been raised, so that its cost is set anew.
  // At the top it is 2 again, and 5 - 2 leaves the 3 expected below.
  DragSliderTo(0.8f);
  EXPECT_EQ(haggling.currentCostTxt->color, haggling.greenColor);
  DragSliderTo(1.1f);
  Press(*haggling.sellButton);
  // Time must run again from the press on, before the 0.6 s given to the panel for closing.
  EXPECT_EQ(Time::Scale(), 1);
  Wait(0.6);
  EXPECT_FALSE(haggling.IsOpen());
  EXPECT_EQ(PrefsManager::playerCash, 3);
  EXPECT_EQ(GameConstants::itemsSaleValue.Get(), 20);
  EXPECT_EQ(PrefsManager::lastItemsSellValue, 20);
  EXPECT_THAT(AttributionEvents(), Contains(HasSubstr("amount=2 asset=Cash source=NegotiateCost")));
  std::vector<std::string> events = DesignEvents();
  // What remains keeps its order, so the comparison also checks that the sale is reported between
  // the opening and the closing.
  std::erase_if(events,
                [](const std::string& name) { return !name.starts_with("Negotiate") && !name.starts_with("Sell"); });
  EXPECT_THAT(events, ElementsAre("NegotiatePanel_Opened", "SellDone", "SellDone_20", "NegotiatePanel_Closed"));
}

TEST_F(SaleTableTest, AnArrestDuringTheCountPaysWhatWasCountedOnceAndLosesTheRest) {
  Carry({kCap, kSock, kDuck});
  LayAll(3);
  PrefsManager::currency = 0;
  Table().SellAllItems();
  // The cap and the sock make 2 + 3 = 5. Cancelling at that point leaves the duck, worth another
  // 5, uncounted and therefore unpaid.
  ASSERT_TRUE(WaitUntil([&] { return Table().tissueAmount >= 5; }, 1));
  Table().Cancel_SellAllItems();
  EXPECT_FALSE(Table().IsSelling());
  EXPECT_EQ(PrefsManager::currency, 5);
  EXPECT_EQ(PrefsManager::lastItemsSellValue, 5);
  EXPECT_EQ(GameConstants::itemsSaleValue.Get(), 0);
  EXPECT_EQ(GameConstants::initialItemsSaleValue.Get(), 0);
  EXPECT_THAT(AttributionEvents(), Contains(HasSubstr("amount=5 type=Free asset=Currency source=SellingItems")));

  // A second cancel must find nothing left to pay. The 2 s give any remainder of the count time to
  // show itself, as a late payment or as the negotiation opening.
  Table().Cancel_SellAllItems();
  Wait(2);
  EXPECT_EQ(PrefsManager::currency, 5);
  EXPECT_FALSE(Negotiation().IsOpen());
  EXPECT_THAT(Table().allTableObjs, IsEmpty());
  EXPECT_THAT(Table().tableParent->object.Children(), IsEmpty());
  EXPECT_THAT(TableFile(), IsEmpty());
  EXPECT_TRUE(GameConstants::isTableEmpty.Get());
  EXPECT_THAT(DesignEvents(), Not(Contains("NegotiatePanel_Opened")));

  // The lost duck must not come back from the save, nor the 5 be paid again.
  Kill();
  EXPECT_THAT(Table().allTableObjs, IsEmpty());
  EXPECT_EQ(PrefsManager::currency, 5);
}

TEST_F(SaleTableTest, TheHagglingHoldsOnEveryScreenShape) {
  Game();
  PrefsManager::playerCash = 4;
  // At the top of the slider the cost is 11 against 4 in cash, so the pictures show an offer that
  // the player cannot afford.
  OpenNegotiation(100);
  DragSliderTo(1.1f);
  EXPECT_EQ(Negotiation().currentCostTxt->Text(), "<sprite=1> 11");
  // The first pair is written out in full because the element type of the list is deduced from it.
  for (const auto& [name, size] : {std::pair{"4x3", Int2(1024, 768)}, {"16x9", {1280, 720}}, {"21x9", {1680, 720}}}) {
    SetScreenSize(size);
    Frames();
    Screenshot(std::string("negotiate-") + name);
    EXPECT_THAT(LayoutFaults(), IsEmpty()) << name;
  }
}

TEST_F(SaleTableTest, EightFindsStandApartOnTheTableTop) {
  Carry({kDuck, kCan, kBone, kSock, kCap, kDuck, kSock, kCan});
  LayAll(7);
  // The eighth find is laid apart from the others, so that a picture can be taken 0.15 s after its
  // tap. The 0.5 s that follow let it settle before anything is measured.
  TapAction();
  Wait(0.15);
  Screenshot("sale-laying");
  Wait(0.5);
  const Transform& top = Game().TableManager->tableParent->object.Parent()->transform;
  const std::vector<Ref<TableItemObject>>& items = Table().allTableObjs;
  ASSERT_THAT(items, SizeIs(8));
  for (size_t i = 0; i < items.size(); ++i) {
    // Measured in the table's own space, so the table's place and turn in the cell do not matter.
    const Vec3 onTop = top.PointToLocal(items[i]->transform.Position());
    EXPECT_LT(std::abs(onTop.x), kSaleTableSize.x / 2 - 0.15f) << i;
    EXPECT_LT(std::abs(onTop.z), kSaleTableSize.z / 2 - 0.15f) << i;
    // Stopping below i compares each pair once and no find with itself, which makes 28 pairs for
    // eight finds.
    for (size_t j = 0; j < i; ++j) {
      EXPECT_GT(Distance(items[i]->transform.Position(), items[j]->transform.Position()), 0.28f) << i << " " << j;
    }
  }
  PlaceAt({0.2f, 0, 1.6f}, 110, 30);
  Wait(0.2);
  Screenshot("sale-table");
  Table().SellAllItems();
  // Changes the viewpoint while the count is running, to catch the finds 0.35 s later.
  PlaceAt({-0.3f, 0, 2.2f}, 150, 15);
  Wait(0.35);
  Screenshot("sale-count");
}

}  // namespace
}  // namespace quillory
