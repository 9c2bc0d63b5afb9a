/*
 * Plays the boss's quest from offer to payment, and checks that he is idle outside lunch and that
 * his introduction cards pause the game. SetUp() leaves each test with a running game at lunch,
 * and the short accessors reach into it. The quest itself needs its order: accept at the chair,
 * fetch the cup, dig up the item, pick it up, close the cards, put the cup back and return. State
 * is read from the bubbles, the hints, the quest icon and the saved preferences.
 */
#include "core/hints/Hint.h"
#include "core/hints/HintCanvas.h"
#include "core/interaction/ContinuousButtonHandler.h"
#include "core/interaction/GameplayCanvas.h"
#include "core/panels/UICanvases.h"
#include "core/prefs/PrefsManager.h"
#include "core/state/GameConstants.h"
#include "engine/audio/Mixer.h"
#include "engine/terrain/Terrain.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "prison/boss/BossInteractable.h"
#include "prison/boss/BossManager.h"
#include "prison/boss/BossQuestUICanvas.h"
#include "prison/guard/GuardManager.h"
#include "prison/loot/ItemInteractable.h"
#include "prison/loot/ItemManager.h"
#include "prison/loot/ItemObject.h"
#include "prison/lunch/LunchGuardController.h"
#include "prison/lunch/LunchManager.h"
#include "prison/speech/BossDialogue.h"
#include "prison/speech/PopPanel.h"
#include "prison/tools/BedInteractable.h"
#include "scenes/gameplay/rooms/hall/HallShell.h"
#include "support/GameTest.h"
#include "support/LayoutFaults.h"
#include "support/LunchServed.h"
#include "support/Reported.h"

namespace quillory {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr Vec3 kBeforeTheBoss{26.6f, 0, 2.9f};
// The centre of the cave; with the radius below, its floor lies at -4 - 1.5 = -5.5.
constexpr Vec3 kCave{-1.2f, -4, 2.7f};
constexpr float kCaveRadius = 1.5f;

/// Lunch is served: its countdown has run out, and the cells and the hall stand open. The guard keeps away while the
/// player digs.
class BossQuestTest : public GameTest {
 public:
  void SetUp() override {
    // Has to come before Game() is first used on the next line, as the game is to start with lunch
    // already served.
    PreparePreferences(ServeLunch);
    Game().GuardManager->isGuardOffDebug = true;
  }

  BossManager& Boss() { return *Game().BossManager; }
  BossInteractable& BossPoint() { return *Boss().bossInteractable; }
  BossDialogue& Bubbles() { return *BossPoint().bossDialog; }
  BossQuestUICanvas& Icon() { return *Game().UICanvases->bossQuestUICanvas; }
  std::string Hint() { return Game().UICanvases->hintCanvas->regularHint->hintText->Text(); }
  bool CanTap() { return Game().GameplayCanvas->actionBttn->interactable; }

  void GoToTheBoss() {
    WalkTo(kBeforeTheBoss);
    LookAt(BossPoint());
    Wait(0.5);
  }
  /// The cup from under the bed, or back under it.
  void UseTheBed() {
    // Placed rather than walked, which also brings the player up again from the cave on the second
    // visit. The same tap takes the cup or puts it back, so calls must come in pairs.
    PlaceAt({-0.2f, 0, 4}, -90, 35);
    LookAt(*Game().BedInteractable);
    TapAction();
    Wait(0.8);
  }
  /// Digs the floor of a cave under the cell until the item that the boss wants turns up.
  ItemObject& DigUpTheWantedItem() {
    // The hollow has to be open before the player is put into it. He then stands 1.4 below its
    // centre, at -5.4, just 0.1 above the floor, and looks almost straight down.
    Game().ItemManager->earth->Edit({.brush = {.position = kCave, .size = kCaveRadius}, .opacity = 1});
    PlaceAt(kCave + kDown * (kCaveRadius - 0.1f));
    Wait(0.5);
    Face(0, 85);
    for (int swing = 0; swing < 30; ++swing) {
      for (const Ref<ItemObject>& item : Game().ItemManager->LyingItems()) {
        // Compares the item's definition by identity, not by its name, and does so before each
        // swing, so an item that already lies there is returned without digging.
        if (item->itemScriptables.get() == BossManager::currentItem.get()) return *item;
      }
      // Emptied by hand, so that the dirt of up to thirty swings does not pile up and get in the
      // way.
      PrefsManager::currentDirtSize = 0;
      // Whatever else turns up under the crosshair goes into the backpack.
      if (!Game().GameplayCanvas->actionBttnContinuous->isOn) TapAction();
      HoldAction(0.3);
      Wait(0.8);
    }
    // A googletest ASSERT needs a function that returns nothing. This one owes its caller a
    // reference, so it gives up by throwing, which fails the test too.
    throw std::runtime_error("the boss's item never turned up");
  }
};

TEST_F(BossQuestTest, TheBossWantsAnItemFromTheTunnelAndPaysForItWhenItLands) {
  GoToTheBoss();
  // Copied while this quest is current, since the boss moves on to the next one at the hand-over
  // and the name is still compared later.
  const std::string name = BossManager::currentItem->itemCollectionData.itemNameToDisplay;
  EXPECT_TRUE(Bubbles().primaryBubble->object.IsActive());
  EXPECT_THAT(Bubbles().primaryTMP->Text(), HasSubstr("can offer <color=green>10</color><sprite=1> for it"));
  EXPECT_EQ(Hint(), "Interact to Accept Request");
  Screenshot("boss-offer");

  TapAction();
  Wait(0.6);
  EXPECT_EQ(Bubbles().primaryTMP->Text(), "Bring me the required Item for <color=green>10</color><sprite=1>");
  EXPECT_TRUE(Bubbles().sellBubble->object.IsActive());
  EXPECT_EQ(Bubbles().itemNameTMP->Text(), name);
  EXPECT_TRUE(Icon().bossItemObj->IsActive());
  EXPECT_EQ(Icon().bossItemImgInv->color, Icon().inActiveItemColor);
  Screenshot("boss-item");
  // A second tap with empty hands is refused, and the quest stays open for the rest of the test.
  TapAction();
  EXPECT_EQ(Hint(), "You do not have the Required Item");

  UseTheBed();
  ItemObject& wanted = DigUpTheWantedItem();
  // Read after the digging, which may itself have put other finds into the backpack.
  const int carried = PrefsManager::backpackItemsCount;
  LookAt(wanted.object.Get<ItemInteractable>());
  TapAction();
  EXPECT_EQ(PrefsManager::haveBossItem, 1);
  EXPECT_EQ(PrefsManager::backpackItemsCount, carried) << "it is not for sale";
  EXPECT_EQ(Game().UICanvases->hintCanvas->topHint->hintText->Text(),
            "<color=green>Picked Up Boss's required Item : " + name + " </color>");
  EXPECT_EQ(Icon().bossItemBGImg->color, Icon().activeBGColor);
  Wait(0.6);
  Screenshot("boss-icon-carried");
  // With the wait before it, 2.8 seconds after the pick-up. The open cards hold the game at a time
  // scale of 0 until they are pressed, so they must be closed before anything else is done.
  Wait(2.2);
  EXPECT_EQ(Time::Scale(), 0) << "the cards have opened";
  Screenshot("boss-item-cards");
  Press("BossItemCardsPanel");
  Wait(0.6);
  EXPECT_EQ(Time::Scale(), 1);

  UseTheBed();
  // Taken just before the hand-over, so that the difference below is the payment and nothing
  // earlier.
  const float cash = PrefsManager::playerCash;
  GoToTheBoss();
  EXPECT_EQ(Bubbles().itemNameTMP->Text(), name);
  TapAction();
  EXPECT_EQ(Hint(), "Interact to Give Item to the Boss");
  EXPECT_FALSE(Icon().bossItemObj->IsActive());
  EXPECT_THAT(Bubbles().primaryTMP->Text(), HasSubstr("<color=green>15</color>")) << "the next quest at once";
  Wait(0.5);
  Screenshot("boss-hand-over");
  Wait(0.7);
  // 1.2 seconds after the tap (0.5 + 0.7) the money has landed. It is the 10 of the quest just
  // finished, although the bubble has been offering 15 since the tap.
  EXPECT_EQ(PrefsManager::playerCash, cash + 10);
  EXPECT_EQ(Hint(), "Boss's Quest Completed!");
  EXPECT_THAT(AttributionEvents(), Contains(HasSubstr("BossQuest")));
  Wait(0.3);
  Screenshot("boss-paid");
}

TEST_F(BossQuestTest, OutsideLunchTheBossIsJustAManInAChair) {
  // Ends the lunch that SetUp() served, in the running game and before the player comes near the
  // boss.
  PrefsManager::isLunchActive = 0;
  GoToTheBoss();
  EXPECT_FALSE(CanTap());
  EXPECT_FALSE(Bubbles().primaryBubble->object.IsActive());
  // Any other text will do, as the label may still hold an earlier hint.
  EXPECT_NE(Hint(), "Interact to Accept Request");
}

TEST_F(BossQuestTest, HisCardsPauseTheGameUntilTheirOKAndFitEveryScreen) {
  // As the lunch guard shows them at a first lunch, after his own cards.
  Game().LunchManager->lunchGuardController->ShowMeetTheBossCards();
  Wait(0.6);
  int taps = 0;
  // Subscribed once the cards are open, so that sounds of their opening stay out of the count.
  Service<Mixer>().onSoundStarted.Subscribe(Owner(),
                                            [&](const AudioClip& clip, float) { taps += clip.name == "ButtonTap"; });
  EXPECT_EQ(Time::Scale(), 0);
  // A narrow 4:3 screen and a wide 7:3 one. The frames after each change let the layout follow
  // before it is judged.
  for (const int width : {960, 1680}) {
    SetScreenSize({width, 720});
    Frames();
    Screenshot(fmt::format("boss-cards-{}", width));
    EXPECT_THAT(LayoutFaults(), IsEmpty()) << width;
  }
  Press("MeetTheBossCardsPanel");
  Wait(0.6);
  EXPECT_EQ(taps, 1) << "one tap, one sound";
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_FALSE(Named("MeetTheBossCardsPanel").IsActive());
  EXPECT_FALSE(Boss().getBossTutorial->IsActive());
  EXPECT_TRUE(Game().GameplayCanvas->object.IsActive());
}

}  // namespace
}  // namespace quillory
