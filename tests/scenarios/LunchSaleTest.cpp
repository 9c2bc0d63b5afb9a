#include "art/loot/Junk.h"
#include "core/panels/UICanvases.h"
#include "core/save/SaveData.h"
#include "engine/ui/Slider.h"
#include "prison/guard/GuardInteractable.h"
#include "prison/table/NegotiateCanvas.h"
#include "prison/table/TableInteractable.h"
#include "prison/table/TableManager.h"
#include "scenarios/LunchScenario.h"
#include "scenes/gameplay/tables/LootTable.h"

namespace quillory {
namespace {

constexpr int kWorth = 10;  // Of a cap, a sock and a duck; the usual offer for them is 13, the most 20.

/// Lunch is called at each stage of a sale to the guard.
class LunchSaleTest : public LunchScenario {
 public:
  enum class Stage { OnHisWay, Counting, Haggling, HeldOut };

  /// The haggling panel.
  NegotiateCanvas& Panel() { return *Game().UICanvases->negotiateUICanvas; }

  /// Three finds laid one by one on the table an hour before lunch.
  void LayTheTable() {
    const std::vector<int> finds{LootIndex(Finds::BottleCap), LootIndex(Finds::Sock), LootIndex(Finds::RubberDuck)};
    Carry(finds);
    Game();
    // Lunch leaves a short round to come, which would not buy the table.
    SaveData::Instance()->SaveIntoJsonGuardData({GuardState::NormalRound, 1});
    BeginAt(kTriggerHour - 1);
    ASSERT_TRUE(WaitUntil([&] { return Timer().isWorking; }, 1.5));
    WalkTo({0.5f, 0, 1.1f});
    LookAt(The<TableInteractable>());
    for (size_t i = 0; i < finds.size(); ++i) {
      TapAction();
      Wait(0.6);
    }
    ASSERT_EQ(Game().TableManager->allTableObjs.size(), finds.size());
    PrefsManager::playerCash = 5;
    PrefsManager::currency = 0;
  }
  void BringTheSaleTo(Stage stage) {
    CountdownAt(0.5f);
    ASSERT_TRUE(WaitUntil([&] { return Patrol().isGuardOnRound; }, 1));
    if (stage == Stage::OnHisWay) return Wait(3);
    ASSERT_TRUE(WaitUntil([&] { return HasArrived(); }, kWalkIn));
    Wait(1.5);
    WalkTo({0.1f, 0, 0.9f});
    LookAt(*Patrol().guardInteractable);
    TapAction();
    if (stage == Stage::Counting) return;
    ASSERT_TRUE(WaitUntil([&] { return Panel().IsOpen(); }, 3));
    Wait(0.6);
    if (stage == Stage::Haggling) return;
    const Rect track = Panel().negotiateSlider->rect.ScreenRect();
    Drag(track.Center(), {track.max.x + 20, track.Center().y});
    Press(*Panel().sellButton);
    Wait(1);
  }
  void CallToLunch() {
    Game().DayManager->timeOfDay = kTriggerHour;
    Frames(2);
    ASSERT_TRUE(IsCountingDown());
    Wait(0.5);  // The haggling panel pops away on real time.
  }
};

TEST_F(LunchSaleTest, LunchClosesASaleAtEveryStageAndPaysWhatItHadComeTo) {
  using enum Stage;
  const struct {
    Stage stage;
    int paid;
  } cases[] = {{Counting, 13}, {Haggling, 13}, {HeldOut, 20}, {OnHisWay, 0}};
  for (const auto& [stage, paid] : cases) {
    SCOPED_TRACE(static_cast<int>(stage));
    LayTheTable();
    BringTheSaleTo(stage);
    CallToLunch();
    EXPECT_FALSE(Panel().IsOpen());
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(Timer().isWorking);
    // He walks off, unless the lunch guard sets out first and sends him to his post.
    ASSERT_TRUE(WaitUntil([&] { return !Patrol().object.IsActive() || LunchGuard().object.IsActive(); }, kWalkIn));
    EXPECT_EQ(PrefsManager::currency, paid);
    EXPECT_EQ(PrefsManager::owedSaleValue, 0);
    EXPECT_EQ(PrefsManager::isPlayerArrested, 0);
    EXPECT_EQ(Game().TableManager->allTableObjs.empty(), stage != OnHisWay) << "what was sold is gone";
    // He is back for lunch at his post in the hall.
    LunchCountdownAt(GuardSetsOutAt() + 0.1f);
    ASSERT_TRUE(WaitUntil([&] { return LunchGuard().object.IsActive(); }, 1));
    EXPECT_TRUE(Patrol().object.IsActive());
    EXPECT_LT(Distance(Patrol().transform.Position(), Patrol().lunchStandbyPosition->Position()), 0.05f);
    Restart();
    EXPECT_EQ(PrefsManager::currency, paid) << "paid once";
  }
}

}  // namespace
}  // namespace quillory
