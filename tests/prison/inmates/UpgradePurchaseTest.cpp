/*
 * Buys the inmates' offers in the real gameplay scene and checks the tissues, the stored levels,
 * the hints and what is offered next. A seller's current offer follows from a stored level, so
 * each purchase changes what GetCurrentPurchaseAble returns, and the tests ask for it again each
 * time. Ordinary upgrades run out after their last level, while refills start over.
 */
#include "core/hints/Hint.h"
#include "core/hints/HintCanvas.h"
#include "core/panels/UICanvases.h"
#include "core/prefs/PrefsManager.h"
#include "engine/storage/Preferences.h"
#include "engine/text/Label.h"
#include "prison/inmates/PrisonerController.h"
#include "prison/inmates/PrisonersManager.h"
#include "prison/trade/PurchaseAble.h"
#include "support/GameTest.h"

namespace quillory {
namespace {

/// The offers of the inmates in the gameplay scene, bought without their pay animation.
class UpgradePurchaseTest : public GameTest {
 public:
  // Throws when no inmate has the type, so a test stops there instead of using a seller that does
  // not exist.
  PrisonerController& Seller(PrisonerUpgradeType type) {
    for (const Ref<PrisonerController>& inmate : Game().PrisonersManager->allPrisonerControllers) {
      if (inmate->prisonerUpgradeType == type) return *inmate;
    }
    throw std::runtime_error("nobody sells that");
  }
  // Takes the slot as a pointer to a member, so one helper serves every hint of the canvas. A
  // hidden hint gives an empty text, even if an old one is still in its label.
  std::string HintIn(Link<Hint> HintCanvas::*slot) {
    const Hint& hint = *(*Game().UICanvases->hintCanvas.*slot);
    return hint.hintCanvasGO->IsActive() ? hint.hintText->Text() : "";
  }
};

TEST_F(UpgradePurchaseTest, AnOfferIsBoughtWithJustEnoughTissuesAndRefusedWithOneLess) {
  PurchaseAble& spade = *Seller(PrisonerUpgradeType::Agility).GetCurrentPurchaseAble();
  spade.price = 20;
  // The discounted price does not follow the price by itself and must be calculated again after
  // the change.
  spade.CalculateDiscountedPrice();
  PrefsManager::currency = 19;
  EXPECT_FALSE(spade.OnPurchased());
  Frames();
  EXPECT_EQ(PrefsManager::currency, 19);
  EXPECT_EQ(PrefsManager::agility, 0);
  EXPECT_EQ(HintIn(&HintCanvas::topHint), "Not enough tissues!");

  PrefsManager::currency = 20;
  EXPECT_TRUE(spade.OnPurchased());
  EXPECT_EQ(PrefsManager::currency, 0);
  EXPECT_EQ(PrefsManager::agility, 1);
}

TEST_F(UpgradePurchaseTest, TheLastLevelOfEachUpgradeMarksItMaxedAndNothingIsOfferedAfterIt) {
  using enum PrisonerUpgradeType;
  // The levels are held by reference, so an assignment in the loop below writes the preference
  // itself.
  const struct {
    PrisonerUpgradeType type;
    const Pref<int>& level;
    const char* key;
  } upgrades[] = {
      {Tool, PrefsManager::currentTool, "ToolMaxReached"},
      {MaxEnergy, PrefsManager::currentEnergyUpgrade, "MaxEnergyMaxReached"},
      {BackpackCapacity, PrefsManager::currentBackpackUpgrade, "BackpackCapacityMaxReached"},
      {Agility, PrefsManager::agility, "AgilityMaxReached"},
  };
  Game();
  PrefsManager::currency = 100'000;
  for (const auto& [type, level, key] : upgrades) {
    PrisonerController& seller = Seller(type);
    // Levels count from 0 and name the next offer. With a maxUpdateIndex of 5, last is 4: the
    // level starts at 3, the first purchase leads to offer 4 and the second to level 5, for which
    // there is none.
    const int last = seller.maxUpdateIndex - 1;
    level = last - 1;
    ASSERT_TRUE(seller.GetCurrentPurchaseAble()->OnPurchased()) << key;
    EXPECT_FALSE(Preferences::Current().HasKey(key)) << "one level before the last";
    ASSERT_EQ(seller.GetCurrentPurchaseAble()->index, last) << key;
    ASSERT_TRUE(seller.GetCurrentPurchaseAble()->OnPurchased()) << key;
    EXPECT_EQ(level, seller.maxUpdateIndex) << key;
    EXPECT_EQ(Preferences::Current().GetInt(key), 1) << key;
    EXPECT_FALSE(seller.GetCurrentPurchaseAble()) << key;
  }
  // After a restart the seller must find the end of his offers from what was stored.
  Restart();
  EXPECT_FALSE(Seller(PrisonerUpgradeType::BackpackCapacity).GetCurrentPurchaseAble()) << "for good";
}

TEST_F(UpgradePurchaseTest, RefillsGoThroughFiveTiersAndTheSixthIsTheFirstAgain) {
  PrisonerController& cook = Seller(PrisonerUpgradeType::RefillEnergy);
  PrefsManager::currency = 1000;
  std::vector<int> tiers;
  for (int i = 0; i < 6; ++i) {
    // Energy is used up before each round; otherwise the refill would start full from the second
    // round on and the check for full energy would show nothing.
    PrefsManager::currentEnergy = 5;
    PurchaseAble& refill = *cook.GetCurrentPurchaseAble();
    tiers.push_back(refill.index);
    ASSERT_TRUE(refill.OnPurchased());
    EXPECT_EQ(PrefsManager::currentEnergy, PrefsManager::maxEnergy);
  }
  EXPECT_EQ(tiers, (std::vector{0, 1, 2, 3, 4, 0}));
  EXPECT_FALSE(Preferences::Current().HasKey("RefillEnergyMaxReached"));

  PrefsManager::currency = 0;
  EXPECT_FALSE(cook.GetCurrentPurchaseAble()->OnPurchased());
  Frames();
  EXPECT_EQ(HintIn(&HintCanvas::warningHint), "Not enough tissues!");
  // Six purchases led through 0 to 4 and then 0 again, so the next tier is 1. The refused seventh
  // did not move it on.
  EXPECT_EQ(PrefsManager::refillEnergyItem, 1);
}

}  // namespace
}  // namespace quillory
