/*
 * Checks the sale of larger cells, from the talk with the merchant through his panel to the wall,
 * the decor boxes, the respect and the discounts that follow. The fixture builds a small merchant,
 * panel and cell of its own and puts them in the registry in place of the game's. PrefsManager
 * holds the cash, the respect and the index of the current size, and the tests read a purchase
 * back from there. The open panel stops game time, so what waits on it differs from what runs in
 * real time.
 */
#include "core/hints/Hint.h"
#include "core/hints/HintCanvas.h"
#include "core/interaction/InteractionManager.h"
#include "core/panels/UICanvas.h"
#include "core/panels/UICanvases.h"
#include "core/prefs/PrefsManager.h"
#include "core/sound/SoundManager.h"
#include "engine/audio/Mixer.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "prison/decor/Decor.h"
#include "prison/decor/DecorManager.h"
#include "prison/decor/PlacementManager.h"
#include "prison/inmates/PrisonerController.h"
#include "prison/inmates/PrisonersManager.h"
#include "prison/merchant/CellExpansion.h"
#include "prison/merchant/MerchantInteractable.h"
#include "prison/merchant/MerchantManager.h"
#include "prison/merchant/MerchantUICanvas.h"
#include "prison/speech/Dialog.h"
#include "prison/speech/PopPanel.h"
#include "prison/trade/PurchaseAble.h"
#include "scenes/gameplay/people/SpeechBubbles.h"
#include "scenes/gameplay/wiring/Interaction.h"
#include "support/BoxDecor.h"
#include "support/Reported.h"
#include "support/TestGround.h"

namespace quillory {
namespace {

/// One size of the cell: the level shown, its price, its respect, and where the wall and the decor boxes go.
struct Size {
  // Counted from 1 as the panel shows it, while currentExpansionNum and the lists count from 0.
  int level;
  // What it costs to reach this size from the one before, so the first has none.
  int price;
  // The whole respect in percent once this size is owned, not an amount added to the last.
  int respect;
  float wallZ;
  float areaZ, areaScale, posterZ, posterScale;
};

// The cell a game begins with and two larger ones.
constexpr Size kSizes[] = {
    {1, 0, 0, 4, 1, 2, 1.5f, 2}, {2, 100, 5, 5, 1.5f, 3, 2, 3}, {3, 250, 10, 6.5f, 2, 4, 2.5f, 4}};

/// A merchant beside the player with his panel, selling those sizes of a cell that stands nearby.
class MerchantTest : public TestGround {
 protected:
  MerchantTest() {
    Build([&](SceneObject& root) {
      manager = root.Add<MerchantManager>();
      // The order of the sizes matters, because the number of the current expansion is an index
      // into this list.
      for (const Size& size : kSizes) {
        auto& each = root.AddChild("Size").Add<CellExpansion>();
        each.expIndex = size.level;
        each.expPrice = size.price;
        each.expPrisonRespect = size.respect;
        // Without this the sprites would have nothing to differ by, and the picture checks would
        // pass for any size.
        each.expImgSprite.border = Vec4(static_cast<float>(size.level));  // Tells the pictures apart.
        each.cellBackWallPosZ = size.wallZ;
        each.placeConfinementBound_ZPos = size.areaZ;
        each.placeConfinementBound_ZScale = size.areaScale;
        each.placeConfinementBoundPoster_ZPos = size.posterZ;
        each.placeConfinementBoundPoster_ZScale = size.posterScale;
        manager->allCellExpansions.emplace_back(each);
      }
      // The x and y here, and those of the boxes below, are values of their own that no size sets.
      // ExpectCellOf checks them too, so a move that overwrites more than z is found out.
      manager->cellBackWall = root.AddChild("BackWall", {1, 2, 0}).transform;
      SceneObject& area = root.AddChild("DecorArea", {0.5f, 0.25f, 0});
      area.transform.SetLocalScale({2, 0.5f, 1});
      manager->confinedAreaCell = area.transform;
      // A child of the decor area, so its place in the world moves and stretches with its parent.
      // That is why its local position and scale are compared.
      manager->confinedAreaCellPoster = area.AddChild("PosterArea", {0, 1, 0}).transform;
      Registry().PlacementManager = {};  // Its boxes are these, not the game's cell's.

      SceneObject& top = root.AddChild("MerchantPanel");
      // The panel starts closed, as it would before the first tap.
      top.SetActive(false);
      panel = top.Add<MerchantUICanvas>();
      panel->merchantManager = manager;
      panel->uiCanvas = top.Add<UICanvas>();
      panel->buyBtn = top.AddChild("Buy").Add<Button>();
      panel->closeBtn = top.AddChild("Close").Add<Button>();
      panel->maxedOutBtn = top.AddChild("MaxedOut");
      panel->maxedOutBtn->SetActive(false);
      panel->currentCellLevel = top.AddChild("Level").Add<Label>();
      panel->priceText = top.AddChild("Price").Add<Label>();
      panel->respectAmountText = top.AddChild("Respect").Add<Label>();
      panel->expImage = top.AddChild("Picture").Add<Image>();

      SceneObject& stall = AddBlock({2.5f, 0.9f, 0}, {0.6f, 1.8f, 0.6f});  // Beside the player, out of his first look.
      merchant = AddInteractionPoint<MerchantInteractable>(stall);
      merchant->merchantDialog = BuildDialog(stall, 1.8f);
      merchant->dialogStr = "Need more room?";

      // These replace the game's own entries, so the talk and the purchase reach the objects built
      // here.
      Registry().MerchantManager = manager;
      Registry().UICanvases->merchantUICanvas = panel;
    });
    Frames();
  }

  void TapMerchant() {
    LookAt(*merchant);
    TapAction();
    Frames();
  }
  // Raises the click directly instead of pressing on the screen, so it tests what the purchase
  // does and not whether the button can be reached.
  void Buy() {
    panel->buyBtn->onClick.Raise();
    Frames();
  }
  // The level is that of the cell now owned, but the price and the respect are those of the next
  // size. At the start this gives level 1 with 100 and 5%.
  std::string Shown() const {
    return fmt::format("level {}, {}, {}", panel->currentCellLevel->Text(), panel->priceText->Text(),
                       panel->respectAmountText->Text());
  }
  /// The back wall's and the boxes' z and the boxes' z scale, which each size sets.
  void ExpectCellOf(const Size& size, const std::string& when) const {
    EXPECT_EQ(manager->cellBackWall->Position(), Vec3(1, 2, size.wallZ)) << when;
    EXPECT_EQ(manager->confinedAreaCell->LocalPosition(), Vec3(0.5f, 0.25f, size.areaZ)) << when;
    EXPECT_EQ(manager->confinedAreaCell->LocalScale(), Vec3(2, 0.5f, size.areaScale)) << when;
    EXPECT_EQ(manager->confinedAreaCellPoster->LocalPosition(), Vec3(0, 1, size.posterZ)) << when;
    EXPECT_EQ(manager->confinedAreaCellPoster->LocalScale(), Vec3(1, 1, size.posterScale)) << when;
  }
  // Takes an index, so Picture(1) belongs to the size shown as level 2.
  const Sprite& Picture(int size) const { return manager->allCellExpansions[size]->expImgSprite; }
  bool Bubble() const { return merchant->merchantDialog->primaryBubble->mainPanel->IsActiveSelf(); }
  static std::string RegularHint() { return Registry().UICanvases->hintCanvas->regularHint->hintText->Text(); }
  static std::string TopHint() { return Registry().UICanvases->hintCanvas->topHint->hintText->Text(); }

  Ref<MerchantManager> manager;
  Ref<MerchantUICanvas> panel;
  Ref<MerchantInteractable> merchant;
};

// Buys both larger sizes in a row: 400 - 100 leaves 300, and 300 - 250 leaves 50.
TEST_F(MerchantTest, EachSizeBoughtMovesTheWallAndTheDecorBoxesAndItsRespectReplacesTheOld) {
  ExpectCellOf(kSizes[0], "at the start");
  PurchaseAble* offer = nullptr;
  for (const Ref<PrisonerController>& inmate : Registry().PrisonersManager->allPrisonerControllers) {
    for (const Ref<PurchaseAble>& each : inmate->allPurchaseAbles) {
      // A price of at least 100 keeps the two discounts apart after the cents are cut off. At 200
      // they give 190 and 180, while at 10 both 5% and 10% would come out as 9.
      if (each->discountAble && each->price >= 100) offer = each.Get();
    }
  }
  ASSERT_NE(offer, nullptr);
  PrefsManager::playerCash = 400;

  TapMerchant();
  EXPECT_TRUE(panel->IsShown());
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_EQ(Shown(), "level 1, $ 100, 5%");
  // The picture shows the size on offer, not the one owned.
  EXPECT_EQ(panel->expImage->sprite, Picture(1));

  Buy();
  EXPECT_EQ(PrefsManager::playerCash, 300);
  EXPECT_EQ(PrefsManager::currentExpansionNum, 1);
  EXPECT_EQ(PrefsManager::prisonRespect, 5);
  // The inmates' offers follow the new respect at once, without a new scene or a new day.
  EXPECT_EQ(offer->discountedPrice, static_cast<int>(offer->price * 0.95f));
  EXPECT_EQ(Shown(), "level 2, $ 250, 10%");
  ExpectCellOf(kSizes[1], "after the first");

  Buy();
  EXPECT_EQ(PrefsManager::playerCash, 50);
  // Adding would have made 5 + 10 = 15.
  EXPECT_EQ(PrefsManager::prisonRespect, 10) << "replaced, not added";
  EXPECT_EQ(offer->discountedPrice, static_cast<int>(offer->price * 0.9f));
  EXPECT_EQ(panel->currentCellLevel->Text(), "3");
  // With no next size there is nothing to pay for, so the button gives way to the notice that all
  // is bought.
  EXPECT_FALSE(panel->buyBtn->object.IsActiveSelf());
  EXPECT_TRUE(panel->maxedOutBtn->IsActiveSelf());
  EXPECT_EQ(panel->expImage->sprite, Picture(2)) << "the cell as it now is";
  ExpectCellOf(kSizes[2], "after the second");
  // Other events may be reported as well, so only these two are asked for, each with the price
  // actually paid.
  EXPECT_THAT(AttributionEvents(),
              testing::IsSupersetOf({testing::HasSubstr("amount=100 asset=Cash source=CellExpansion"),
                                     testing::HasSubstr("amount=250 asset=Cash source=CellExpansion")}));
}

TEST_F(MerchantTest, WithoutEnoughCashTheBuyButtonChangesNothing) {
  // One short of the price of 100, the nearest amount that must be refused.
  PrefsManager::playerCash = 99;
  TapMerchant();
  Buy();
  EXPECT_EQ(RegularHint(), "Not enough cash!");
  EXPECT_EQ(PrefsManager::playerCash, 99);
  EXPECT_EQ(PrefsManager::currentExpansionNum, 0);
  EXPECT_EQ(PrefsManager::prisonRespect, 0);
  EXPECT_EQ(Shown(), "level 1, $ 100, 5%");
  ExpectCellOf(kSizes[0], "refused");
  EXPECT_THAT(AttributionEvents(), testing::Not(testing::Contains(testing::HasSubstr("CellExpansion"))));
}

TEST_F(MerchantTest, HeGreetsThePlayerOnlyOnceThePanelIsClosedAndPlayGoesOn) {
  int greetings = 0;
  const AudioClipPtr greeting = Registry().SoundManager->merchantGreetingsSFX.audioClip;
  // Counts each start of this one clip, recognised by its address, so other sounds in the scene do
  // not matter.
  Service<Mixer>().onSoundStarted.Subscribe(Owner(), [&](const AudioClip& clip, float) {
    if (&clip == greeting.get()) ++greetings;
  });
  LookAt(*merchant);
  EXPECT_TRUE(Bubble());
  EXPECT_EQ(merchant->merchantDialog->primaryInstTMP->Text(), "Need more room?");
  EXPECT_EQ(RegularHint(), "Talk to merchant to unlock cell expansions.");
  TapMerchant();
  ASSERT_TRUE(panel->IsShown());
  EXPECT_FALSE(Bubble());
  // The player's look finds nothing behind the open panel until it is closed again.
  EXPECT_FALSE(Registry().InteractionManager->castRay);
  Wait(2);
  // The greeting is a delayed call in game time. Two real seconds pass here, but at a scale of 0
  // none of them reach it.
  EXPECT_TRUE(merchant->IsCallPending("PlayMerchantGreetings")) << "play stands still under the panel";
  EXPECT_EQ(greetings, 0);

  panel->closeBtn->onClick.Raise();
  // Once the scale is back at 1, half a second is enough for the waiting greeting to come due, and
  // the count shows it came just once.
  Wait(0.5);
  EXPECT_FALSE(panel->IsShown());
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_TRUE(Registry().InteractionManager->castRay);
  EXPECT_FALSE(merchant->IsCallPending("PlayMerchantGreetings"));
  EXPECT_EQ(greetings, 1);
}

// The drop waits half a second in real time, since the panel still holds game time at 0. The waits
// of 0.4 and then 0.2 seconds fall on either side of it.
TEST_F(MerchantTest, HalfARealSecondAfterASizeIsBoughtTheDecorThatNothingHoldsUpAnyMoreDropsToTheFloor) {
  const Layer shelves{"TestMerchantShelf"};
  Ref<Decor> onShelf, unheld;
  Build([&](SceneObject& root) {
    // Its own placement: the merchant has taken his boxes already.
    auto& placement = root.Add<PlacementManager>();
    placement.confinedAreaCell = *manager->confinedAreaCell;
    Registry().PlacementManager = placement;
    auto& decor = root.Add<DecorManager>();
    Registry().DecorManager = decor;
    // The shelf is a block one unit high centred at 0.5, so its top is at 1. A lamp 0.4 high rests
    // on it with its centre at 1.2, and on the floor at 0.2.
    AddBlock({-1, 0.5f, 3}, {0.6f, 1, 0.6f}).SetLayer(shelves);
    // One still on its shelf, and one whose shelf went out with the old back wall.
    for (const float x : {-1.f, 1.f}) {
      auto& piece = root.AddChild("Lamp", kOrigin + Vec3(x, 1.2f, 3)).Add<Decor>();
      BuildBoxDecor(piece, {0.2f, 0.4f, 0.2f}, 0.2f, {0.3f, 0.3f});
      piece.myUniqueKey = x < 0 ? 1 : 2;
      piece.hasPlaceSnap = true;
      // The lamps look for support on this layer, which only the shelf block is put on, so the
      // lamp at x = 1 has nothing to hold it.
      piece.snapLayer = shelves;
      decor.sessionDecorList.emplace_back(piece);
      (x < 0 ? onShelf : unheld) = piece;
    }
  });
  Frames();
  PrefsManager::playerCash = 400;
  TapMerchant();
  Buy();
  ASSERT_EQ(Time::Scale(), 0) << "the panel is still open";
  Wait(0.4);
  // After 0.4 seconds the lamp still hangs where it was, so the drop is not done in the same step
  // as the purchase.
  EXPECT_FLOAT_EQ(unheld->transform.Position().y, 1.2f);
  Wait(0.2);
  EXPECT_FLOAT_EQ(unheld->transform.Position().y, 0.2f);
  EXPECT_FLOAT_EQ(onShelf->transform.Position().y, 1.2f);
  const KeyedList<DecorData>& saved = Registry().DecorManager->decorDataListForSaving;
  ASSERT_EQ(saved.size(), 2u);
  // The second lamp's record comes last, as the lamp was added last. If the record kept the old
  // height, the lamp would hang in the air again when the game is loaded.
  EXPECT_FLOAT_EQ(saved.back().second.decorPosition.y, 0.2f) << "its record follows it";
}

TEST_F(MerchantTest, AtTheLastSizeHeSaysSoAndOpensNoPanel) {
  // The index of the last of the three sizes, so there is no next one to sell.
  PrefsManager::currentExpansionNum = 2;
  LookAt(*merchant);
  EXPECT_FALSE(Bubble()) << "nothing left to offer";
  TapAction();
  Frames();
  EXPECT_EQ(TopHint(), "Max Expansions Reached.");
  EXPECT_FALSE(panel->IsShown());
  EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
}  // namespace quillory
