/*
 * Runs the boss's quests in the started game: which item he wants, what he pays, when that item
 * drops from digging and what the icon on the screen shows. Most of the state lies in stored
 * preferences and static values, which the boss, the loot and the icon share. The tests set these,
 * raise an event or tap, and then read the result from the other side. FourQuests gives a known
 * list of quests in place of the scene's own.
 */
#include "art/loot/Junk.h"
#include "core/panels/UICanvases.h"
#include "core/prefs/PrefsManager.h"
#include "core/registry/EventManager.h"
#include "core/state/GameConstants.h"
#include "engine/ui/Image.h"
#include "prison/boss/BossInteractable.h"
#include "prison/boss/BossManager.h"
#include "prison/boss/BossQuestUICanvas.h"
#include "prison/guard/GuardManager.h"
#include "prison/loot/ItemManager.h"
#include "prison/loot/ItemObject.h"
#include "scenes/gameplay/tables/LootTable.h"
#include "support/GameTest.h"
#include "support/LunchServed.h"

namespace quillory {
namespace {

using testing::ElementsAreArray;

constexpr Vec3 kBeforeTheBoss{26.6f, 0, 2.9f};

class BossManagerTest : public GameTest {
 protected:
  BossManager& Boss() { return *Game().BossManager; }
  BossQuestUICanvas& Icon() { return *Game().UICanvases->bossQuestUICanvas; }
  // Finds the loot entry by the function that builds its model, so the tests don't depend on the
  // order of the loot table.
  const ItemScriptablesPtr& Entry(Shape (*model)()) { return Game().ItemManager->itemScriptables.at(LootIndex(model)); }

  /// Quests for a duck, a bone, a sock and a can, at the pay that a boss has unless he is told otherwise.
  void FourQuests() {
    BossManager& boss = Boss();
    boss.bossRespawn = {Entry(Finds::RubberDuck), Entry(Finds::Bone), Entry(Finds::Sock), Entry(Finds::RustyCan)};
    // One count for each quest, in the order of bossRespawn: the wanted item takes every drop when
    // the count is 1.
    boss.bossItemDig = {1, 1, 1, 1};
    boss.basePrice = 5;
    boss.priceToIncrease = 3;
    // The current quest has to be applied again after the lists and prices change. Quest 0 then
    // costs the base price of 5, and quest 2 would cost 5 + 2 * 3 = 11.
    boss.OnlyCheckRequest(PrefsManager::currentBossItem);
  }
};

TEST_F(BossManagerTest, EachQuestPaysMoreThanTheLastAndAfterTheLastComesTheFirst) {
  FourQuests();
  EXPECT_EQ(GameConstants::bossItemTotalPrice.Get(), 5);
  const struct {
    int quest;
    int pay;
    Shape (*wanted)();
  } cases[] = {{1, 8, Finds::Bone}, {2, 11, Finds::Sock}, {3, 14, Finds::RustyCan}, {0, 5, Finds::RubberDuck}};
  for (const auto& [quest, pay, wanted] : cases) {
    // Both flags are set before each new request, so the checks below prove that the request
    // clears them and not that they were clear all along.
    GameConstants::SetBossRequestStatus(1);
    GameConstants::SetBossItem(1);
    EventManager::NewRequest();
    EXPECT_EQ(PrefsManager::currentBossItem, quest);
    EXPECT_EQ(GameConstants::bossItemTotalPrice.Get(), pay) << quest;
    EXPECT_EQ(BossManager::currentItem.get(), Entry(wanted).get()) << quest;
    EXPECT_FALSE(GameConstants::IsBossRequestAccepted());
    EXPECT_FALSE(GameConstants::HaveBossItem());
  }
}

TEST_F(BossManagerTest, TheItemThatLandsIsPaidAtItsOwnQuestsPriceThoughTheNextIsOfferedMeanwhile) {
  PreparePreferences(ServeLunch);
  Game().GuardManager->isGuardOffDebug = true;
  FourQuests();
  GameConstants::SetBossRequestStatus(1);
  GameConstants::SetBossItem(1);
  PlaceAt(kBeforeTheBoss, 90, 20);
  LookAt(*Boss().bossInteractable);
  TapAction();
  // The total already belongs to the next quest, 5 + 3 = 8, while the handed-over item is still in
  // the air. The 5 paid on landing must therefore be remembered from the moment of the tap.
  EXPECT_EQ(GameConstants::bossItemTotalPrice.Get(), 8);
  EXPECT_EQ(PrefsManager::playerCash, 0);
  Wait(Boss().itemJumpDuration + 0.1f);
  EXPECT_EQ(PrefsManager::playerCash, 5);
  EXPECT_TRUE(Boss().bossInteractable->cashAddAnim->IsActive());
}

TEST_F(BossManagerTest, TheWantedItemTakesTheTurnOfEveryNthDropOnceAccepted) {
  const struct {
    int count;
    bool accepted;
    std::vector<bool> isWanted;  ///< For each of six drops in a row.
  } cases[] = {
      {3, true, {false, false, true, false, false, true}},
      {1, true, {true, true, true, true, true, true}},
      {0, false, {true, true, true, true, true, true}},
      {3, false, {false, false, false, false, false, false}},
  };
  ItemManager& loot = *Game().ItemManager;
  // Every layer can drop nothing but a bone, so a duck among the drops can only come from the
  // quest.
  for (LayerData& layer : loot.layerData) layer.itemsToSpawn = {Entry(Finds::Bone)};
  GameConstants::mainDigTool.maxDig = 0;
  for (const auto& [count, accepted, isWanted] : cases) {
    FourQuests();
    // FourQuests sets all counts back to 1, so the row's own count has to go in after it, followed
    // by AssignCurrentMax. With 3, the third and sixth drops are ducks; with 0, every drop is one
    // even before the quest is accepted.
    Boss().bossItemDig[PrefsManager::currentBossItem] = count;
    Boss().AssignCurrentMax();
    GameConstants::SetBossRequestStatus(accepted ? 1 : 0);
    std::vector<bool> dropped;
    for (size_t drop = 0; drop < isWanted.size(); ++drop) {
      EventManager::CheckItemSpawn({-1, -4, 3});
      dropped.push_back(loot.LyingItems().back()->itemScriptables == Entry(Finds::RubberDuck));
    }
    EXPECT_THAT(dropped, ElementsAreArray(isWanted)) << count << (accepted ? " accepted" : " offered");
    loot.ResetItems();
  }
}

TEST_F(BossManagerTest, TheIconIsGreyUntilTheItemIsCarriedAndThenTurnsGreenAndPops) {
  const BossQuestUICanvas& icon = Icon();
  icon.CheckAllTheBossItem(true, false, Entry(Finds::Sock).get());
  EXPECT_TRUE(icon.bossItemObj->IsActive());
  EXPECT_EQ(icon.bossItemImgInv->sprite, Entry(Finds::Sock)->itemSprite);
  EXPECT_EQ(icon.bossItemImgInv->color, icon.inActiveItemColor);
  EXPECT_EQ(icon.bossItemBGImg->color, icon.inActiveBGColor);
  EXPECT_EQ(icon.bossItemImgInv->transform.LocalScale(), Vec3(1));

  // Without an item the icon keeps the sprite it had, which lets a caller change only the carried
  // state.
  icon.CheckAllTheBossItem(true, true, nullptr);
  EXPECT_EQ(icon.bossItemImgInv->sprite, Entry(Finds::Sock)->itemSprite) << "kept";
  EXPECT_EQ(icon.bossItemImgInv->color, icon.activeItemColor);
  EXPECT_EQ(icon.bossItemBGImg->color, icon.activeBGColor);
  // The pop peaks at about twice the size after a quarter of a second and must be back at exactly
  // 1 by 0.55 seconds.
  Wait(0.25);
  EXPECT_NEAR(icon.bossItemImgInv->transform.LocalScale().x, 2, 0.15f);
  Wait(0.3);
  EXPECT_EQ(icon.bossItemImgInv->transform.LocalScale(), Vec3(1));
}

TEST_F(BossManagerTest, AfterARestartTheIconShowsAtOnceWhatIsCarried) {
  EXPECT_FALSE(Icon().bossItemObj->IsActive()) << "nothing accepted yet";
  PreparePreferences([](Preferences& prefs) {
    prefs.SetInt(PrefsManager::currentBossItem.key, 1);
    prefs.SetInt(PrefsManager::bossRequestAccepted.key, 1);
    prefs.SetInt(PrefsManager::haveBossItem.key, 1);
  });
  EXPECT_TRUE(Icon().bossItemObj->IsActive());
  EXPECT_EQ(Icon().bossItemBGImg->color, Icon().activeBGColor);
  // FourQuests isn't called here, so the stored quest 1 is looked up in the scene's own list.
  EXPECT_EQ(Icon().bossItemImgInv->sprite, Boss().bossRespawn[1]->itemSprite);
}

}  // namespace
}  // namespace quillory
