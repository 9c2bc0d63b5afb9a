/*
 * Runs the lunch guard's look into the player's cell once for each mix of offences and checks
 * whether he makes an arrest, and for which reason. Each case starts a scene of its own, sets the
 * global state the guard judges by, and brings the countdown down to the moment he sets out. It
 * then waits for one of two ends: an arrest, or the guard walking on.
 */
#include "core/movers/MoveOnPath.h"
#include "core/state/GameConstants.h"
#include "prison/lunch/LunchGame.h"

namespace quillory {
namespace {

/// The lunch guard, with no inmates to let out, at the cell of a player who knows lunch.
class LunchGuardInspectionTest : public LunchGame {
 public:
  bool HasLeftForHisPost() { return LunchGuard().moveOnPath->IsWalking(); }
};

// When several things are wrong at once, an open carpet outranks the tool, and the tool outranks
// dirt. A safe place excuses the tool, while an empty cell with nothing wrong gives no reason at
// all.
TEST_F(LunchGuardInspectionTest, FindsWhatThePatrolGuardWouldButNotAnEmptyCell) {
  const struct {
    const char* what;
    bool outOfTheCell, carpetOpen, toolInHand, dirt, safeZone;
    CaughtReason reason;
  } cases[] = {
      {"nothing, out in the corridor", true, false, false, false, false, CaughtReason::None},
      {"dirt", false, false, false, true, false, CaughtReason::DirtPresent},
      {"the tool, out in the corridor", true, false, true, false, false, CaughtReason::ToolInHand},
      {"the tool over dirt", false, false, true, true, false, CaughtReason::ToolInHand},
      {"the carpet over the tool", false, true, true, false, false, CaughtReason::CarpetOpen},
      {"the tool in a safe place", false, false, true, false, true, CaughtReason::None},
  };
  for (const auto& [what, outOfTheCell, carpetOpen, toolInHand, dirt, safeZone, reason] : cases) {
    SCOPED_TRACE(what);
    StartAt(At(11, 30), [](Preferences& store) {
      for (const auto* seen : {&PrefsManager::isLunchCardsShown, &PrefsManager::isMeetTheBossCardsShown,
                               &PrefsManager::isLunchDirLineShown}) {
        store.SetInt(seen->key, 1);
      }
    });
    // With no inmates' doors on his list, the guard has no stops before the player's cell.
    LunchGuard().allOpenPrisonerCellActions.clear();
    if (outOfTheCell) PlaceAt({0, 0, -2.6f});
    GameConstants::isCarpetOpen = carpetOpen;
    PrefsManager::isToolInHand = toolInHand ? 1 : 0;
    PrefsManager::currentDirtSize = dirt ? 1.f : 0.f;
    GameConstants::isInSafeZone = safeZone;
    // At 11:30 about 61 game minutes would be left, and a game minute lasts a real second. Cutting
    // this to just over 20 has him set out almost at once, well inside the 20 second limit below.
    Countdown().remainingTime = HoursOf(20.05f);
    ASSERT_TRUE(WaitUntil([&] { return PrefsManager::isPlayerArrested == 1 || HasLeftForHisPost(); }, 20))
        << "straight to the player's cell";
    EXPECT_EQ(PrefsManager::isDoorOpen, 1);
    if (reason == CaughtReason::None) {
      EXPECT_EQ(PrefsManager::isPlayerArrested, 0);
    } else {
      EXPECT_EQ(PrefsManager::isPlayerArrested, 1);
      EXPECT_EQ(GameConstants::caughtReason.Get(), reason);
    }
    Restart();
  }
}

}  // namespace
}  // namespace quillory
