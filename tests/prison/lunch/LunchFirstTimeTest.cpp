/*
 * Checks the first-time steps of lunch: the lunch cards, then the boss cards, then the line that
 * leads to the hall. A test stores which steps have been seen, starts the game in the cell and
 * lets lunch begin through ActivateSecondaryGuardAtLunch. That shows at most one step and marks it
 * seen, so the next lunch goes on from there.
 */
#include "core/interaction/GameplayCanvas.h"
#include "core/panels/UICanvas.h"
#include "core/player/PlayerController.h"
#include "engine/storage/Preferences.h"
#include "prison/boss/BossManager.h"
#include "prison/lunch/DirectiveLineManager.h"
#include "prison/lunch/LunchGame.h"

namespace quillory {
namespace {

class LunchFirstTimeTest : public LunchGame {
 public:
  DirectiveLineManager& Guide() { return *Game().DirectiveLineManager; }
  bool AreTheLunchCardsShown() { return Lunch().lunchCardsPanel->object.IsActive(); }
  bool AreTheBossCardsShown() { return Game().BossManager->getBossTutorial->IsActive(); }
  bool IsTheLineShown() { return Guide().directiveLine->IsActive(); }
  /// In the cell, before lunch, with the first-time steps seen as far as the flags say.
  void StartWithSeen(int lunchCards, int bossCards, int line) {
    // The flags are written into the store as part of the start, so the game comes up with them
    // already in place.
    StartAt(9, [&](Preferences& store) {
      store.SetInt(PrefsManager::isLunchCardsShown.key, lunchCards);
      store.SetInt(PrefsManager::isMeetTheBossCardsShown.key, bossCards);
      store.SetInt(PrefsManager::isLunchDirLineShown.key, line);
    });
  }
};

TEST_F(LunchFirstTimeTest, EachLunchShowsTheFirstStepNotYetSeenAndMarksItSeen) {
  // The first three rows each have one more step seen than the row before. The fourth puts the
  // player in the hall, where the line has nowhere to lead him, and the last has nothing left to
  // show.
  const struct {
    int lunchCards, bossCards, line;
    bool inTheHall, showsLunchCards, showsBossCards, showsLine;
  } cases[] = {{0, 0, 0, false, true, false, false},
               {1, 0, 0, false, false, true, false},
               {1, 1, 0, false, false, false, true},
               {1, 1, 0, true, false, false, false},
               {1, 1, 1, false, false, false, false}};
  for (const auto& [lunchCards, bossCards, line, inTheHall, showsLunchCards, showsBossCards, showsLine] : cases) {
    SCOPED_TRACE(testing::Message() << lunchCards << bossCards << line << (inTheHall ? " in the hall" : ""));
    StartWithSeen(lunchCards, bossCards, line);
    if (inTheHall) {
      const Vec3 counter = Lunch().directiveLineTarget->Position();
      PlaceAt({counter.x - 3, 0, counter.z});
    }
    // As a restart during lunch puts him at his post.
    Lunch().ActivateSecondaryGuardAtLunch();
    Wait(0.8);
    EXPECT_EQ(AreTheLunchCardsShown(), showsLunchCards);
    EXPECT_EQ(AreTheBossCardsShown(), showsBossCards);
    EXPECT_EQ(IsTheLineShown(), showsLine);
    EXPECT_EQ(Time::Scale(), showsLunchCards || showsBossCards ? 0 : 1) << "the cards hold the game";
    EXPECT_EQ(Game().GameplayCanvas->object.IsActive(), !showsLunchCards && !showsBossCards)
        << "and the HUD gives way to them, its settings too";
    // This flag is 1 in every row: either it was stored so, or the cards have just been shown.
    EXPECT_EQ(PrefsManager::isLunchCardsShown, 1);
    EXPECT_EQ(PrefsManager::isMeetTheBossCardsShown, lunchCards == 0 ? 0 : 1);
    // The line counts as seen as soon as its turn has come, even in the row where the player is
    // already in the hall and none is drawn.
    EXPECT_EQ(PrefsManager::isLunchDirLineShown, bossCards == 0 ? 0 : 1);
    // Shown cards have stopped the time, so it is set running again before the next row.
    Time::SetScale(1);
    Restart();
  }
}

TEST_F(LunchFirstTimeTest, APlayerWhoQuitAfterTheLunchCardsSeesTheBossCardsAtTheNextLunch) {
  StartWithSeen(0, 0, 0);
  Lunch().ActivateSecondaryGuardAtLunch();
  Wait(0.6);
  ASSERT_TRUE(AreTheLunchCardsShown());
  // He quits with the cards still open. The step was marked when they appeared, not when they are
  // closed, so the next lunch goes on to the boss cards.
  Restart();
  EXPECT_FALSE(AreTheLunchCardsShown());
  Lunch().ActivateSecondaryGuardAtLunch();
  Wait(0.6);
  EXPECT_FALSE(AreTheLunchCardsShown());
  EXPECT_TRUE(AreTheBossCardsShown());
}

TEST_F(LunchFirstTimeTest, ALineToAPlaceThePlayerIsAlreadyAtIsGoneInItsFirstFrame) {
  StartAt(9);
  Transform& target = Root().AddChild("Target").transform;
  // One distance is meant to lie within the guide's checkDistance and one beyond it. Within it,
  // the line and its target are both switched off after a single frame; beyond it, both stay on.
  for (const float metres : {1.4f, 3.f}) {
    target.SetPosition(Player().transform.Position() + kRight * metres);
    Guide().ActivateDirectiveLine(target);
    Frames();
    EXPECT_EQ(IsTheLineShown(), metres > Guide().checkDistance) << metres;
    EXPECT_EQ(target.object.IsActiveSelf(), metres > Guide().checkDistance) << metres;
  }
}

}  // namespace
}  // namespace quillory
