/*
 * Buys each commode and each carpet at the stall in turn and checks that the cell takes on the
 * look just sold. The cell shows the current level while the stall shows the one after it, so a
 * purchase moves both on by one. When the last look is sold, the stall's display disappears. Cash
 * is followed alongside, so a wrong price or a double charge would show.
 */
#include "art/furniture/Commodes.h"
#include "core/prefs/PrefsManager.h"
#include "engine/render/MeshRenderer.h"
#include "prison/carpet/CarpetInteractable.h"
#include "prison/carpet/CarpetPurchasable.h"
#include "prison/decor/PurchaseInteractable.h"
#include "prison/guard/GuardManager.h"
#include "prison/merchant/CommodePurchaseable.h"
#include "prison/merchant/SkinsManager.h"
#include "scenes/gameplay/rooms/CellShell.h"
#include "support/GameTest.h"
#include "support/LunchServed.h"

namespace quillory {
namespace {

/// Lunch is served and the cells stand open; the guard keeps away. The player has cash for every look.
class CellSkinsTest : public GameTest {
 public:
  // Runs before each test. The 1000 has to cover a whole series of commodes or of carpets, as both
  // tests buy until nothing is left.
  void SetUp() override {
    PreparePreferences([](Preferences& prefs) {
      ServeLunch(prefs);
      prefs.SetFloat(PrefsManager::playerCash.key, 1000);
    });
    Game().GuardManager->isGuardOffDebug = true;
  }

  SkinsManager& Skins() { return *Game().SkinsManager; }
  /// The looks of a commode by level: 'O' shown with its outline in use, '-' hidden.
  static std::string Looks(const InteractableDetails& commode) {
    std::string shown;
    for (const SkinDetails& each : commode.allCommodeDetails) {
      // A commode that is shown while another outline is in use gives '?'. Only() never produces
      // that sign, so the mismatch fails the comparison.
      shown += each.mainCommode->IsActive()
                   ? (commode.thisInteractable->outlineState == each.mainCommodeOutline ? 'O' : '?')
                   : '-';
    }
    return shown;
  }
  // The string expected when a single look is shown: with four looks, level 1 would give "-O--".
  static std::string Only(int level) {
    std::string looks(kCommodeLooks, '-');
    looks[level] = 'O';
    return looks;
  }
  void LookAtTheCellsCommode() {
    const Transform& commode = Skins().mainCommodeInter.thisInteractable->transform;
    PlaceAt({0.6f, 0, 3.2f}, 60, 20);
    LookAt(commode.Position() + kUp * 0.6f);
    Wait(0.3);
  }
};

TEST_F(CellSkinsTest, EachCommodeBoughtAtTheStallStandsInTheCellUntilNoneIsLeft) {
  PurchaseInteractable& display = The<PurchaseInteractable>("CommodeDisplay");
  float cash = 1000;
  // Each round sells the look after the current one, so the loop ends one short of the last, which
  // is checked after it.
  for (int level = 0; level + 1 < kCommodeLooks; ++level) {
    EXPECT_EQ(Looks(Skins().mainCommodeInter), Only(level));
    EXPECT_EQ(Looks(Skins().warehouseCommodeInter), Only(level + 1));
    LookAtTheCellsCommode();
    Screenshot(fmt::format("commode-{}", level));

    WalkTo(Named("CustomerSpot").transform.Position());
    // He stands 1.9 from the display, on the side opposite to its forward direction.
    WalkTo(Flat(display.transform.Position() - display.transform.Forward() * 1.9f));
    LookAt(display.transform.Position() + kUp * 0.6f);
    Wait(0.3);
    // Read before buying, because the sale moves the display on to the next look and its price.
    // Each level costs one step more than the one before, starting from the first price.
    const float price = Skins().warehouseCommodeInter.commodePurchase->price;
    EXPECT_EQ(price, static_cast<float>(SkinsManager::kFirstPrice + SkinsManager::kPriceStep * level));
    Screenshot(fmt::format("commode-display-{}", level + 1));
    Press("PurchasePanel/Buy");
    Wait(0.3);
    cash -= price;
    EXPECT_FLOAT_EQ(PrefsManager::playerCash, cash);
    EXPECT_EQ(PrefsManager::GetSkinType(SkinType::Commode), level + 1);
  }
  EXPECT_EQ(Looks(Skins().mainCommodeInter), Only(kCommodeLooks - 1));
  EXPECT_FALSE(display.object.IsActive()) << "no look is left to sell";
  LookAtTheCellsCommode();
  Screenshot(fmt::format("commode-{}", kCommodeLooks - 1));
}

/// The weave that a carpet shows.
const Material* WeaveOf(const MeshRenderer& carpet) { return carpet.GetModel().parts.front().material.get(); }

TEST_F(CellSkinsTest, EachCarpetBoughtAtTheStallLiesInTheCellAndKeepsItsWeaveAsItRolls) {
  CarpetPurchasable& offer = The<CarpetPurchasable>("CarpetDisplay");
  const std::vector<CarpetInfo>& carpets = offer.carpetSkinDetails.thisCarpetInfo;
  // With at least four carpets the loop makes three purchases or more.
  ASSERT_GE(carpets.size(), 4u);
  MeshRenderer& cellRug = *offer.carpetSkinDetails.cellCarpetRend;
  float cash = 1000;
  for (int level = 0; level + 1 < std::ssize(carpets); ++level) {
    // Weaves are compared by the address of their material, so an equal-looking copy would not
    // pass.
    EXPECT_EQ(WeaveOf(cellRug), carpets[level].rendererMaterial.get()) << "level " << level;
    EXPECT_EQ(WeaveOf(*offer.carpetSkinDetails.warehouseCarpetRend), carpets[level + 1].rendererMaterial.get());
    WalkTo(Named("CustomerSpot").transform.Position());
    WalkTo(Flat(offer.transform.Position() - offer.transform.Forward() * 1.6f));
    LookAt(offer.transform.Position());
    Wait(0.3);
    // The offer already carries the price of the carpet on display, one level above the one in the
    // cell.
    EXPECT_EQ(offer.price, static_cast<float>(carpets[level + 1].price));
    Screenshot(fmt::format("carpet-display-{}", level + 1));
    Press("PurchasePanel/Buy");
    Wait(0.3);
    cash -= static_cast<float>(carpets[level + 1].price);
    EXPECT_FLOAT_EQ(PrefsManager::playerCash, cash);
    EXPECT_EQ(PrefsManager::GetSkinType(SkinType::Carpet), level + 1);
    EXPECT_EQ(WeaveOf(cellRug), carpets[level + 1].rendererMaterial.get());

    PlaceAt({0, 0, 0.5f}, 0, 40);
    Wait(0.3);
    Screenshot(fmt::format("carpet-{}", level + 1));
  }
  EXPECT_FALSE(offer.object.IsActive()) << "no weave is left to sell";

  // Rolled up and out again, it is still the carpet that was bought.
  LookAt(*Game().CarpetInteractable);
  TapAction();
  // Leaves the roll time to finish before the weave is read again.
  Wait(2);
  EXPECT_EQ(WeaveOf(cellRug), carpets.back().rendererMaterial.get());
}

}  // namespace
}  // namespace quillory
