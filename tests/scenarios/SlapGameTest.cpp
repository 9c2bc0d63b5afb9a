#include "core/panels/UICanvases.h"
#include "engine/animation/Animator.h"
#include "engine/physics/RigidBody.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "minigames/MiniGameUIManager.h"
#include "minigames/MinigamesInteractable.h"
#include "minigames/MinigamesManager.h"
#include "minigames/slap/SlapGameManager.h"
#include "prison/clock/DayManager.h"
#include "prison/guard/GuardManager.h"
#include "scenarios/BetGameScenario.h"
#include "support/LayoutFaults.h"
#include "support/LunchServed.h"

namespace quillory {
namespace {

using testing::IsEmpty;

/// Lunch in the hall after its countdown, the inmates seated, and the slap duel before the slap table.
class SlapGameTest : public BetGameScenario {
 public:
  SlapGameManager& Duel() { return *MinigamesManager::Instance->slapGameManager; }
  int Shown(const Ref<Label>& label) { return std::stoi(label->Text()); }

  /// From the hall to the duel, with that stake.
  void StartSlap(int stake) {
    OpenTheGames();
    Press("GameSelectionPanel/Slap");
    Wait(0.3);
    EXPECT_EQ(Ui().gameNameTMP->Text(), "Slap");
    DragStakeTo(stake);
    Press("BetPanel/Play");
    Wait(0.1);
    ASSERT_TRUE(GameConstants::isPlayingMiniGame.Get());
  }

  float NeedleX() { return Duel().NeedleX(); }
  /// Waits for the player's turn, watches the needle and presses the slap button as it comes into the stretch that
  /// `where` tells, as a player does: a press lands a frame or two after the finger.
  void SlapWhen(const std::function<bool(float x, float movement)>& where) {
    ASSERT_TRUE(WaitUntil([&] { return Duel().IsWaitingForSlap(); }, 15)) << "the player's turn never comes";
    float last = NeedleX();
    for (double watched = 0; watched < 10; watched += kFrame) {
      Frames();
      const float x = NeedleX();
      if (where(x, x - last)) break;
      last = x;
    }
    Press("SlapGamePanel/Slap");
    ASSERT_TRUE(WaitUntil([&] { return !Duel().IsWaitingForSlap(); }, 1));
  }
  /// Into the green as it heads for the middle.
  void SlapInTheMiddle() {
    SlapWhen([](float x, float movement) { return movement > 0 && x > -30 - 1.5f * movement && x < 0; });
  }
  /// As it turns at an end, where it is slow.
  void SlapAtAnEnd() {
    SlapWhen([](float x, float movement) { return x > 320 && movement > 0; });
  }
  /// What the last slap of either took, as the health bars show it.
  void ExpectSlapDealt(int before, const Ref<Label>& health, const Ref<Slider>& bar) {
    const int expected = std::max(0, before - SlapDamage(Duel().needleXPos, {}));
    EXPECT_EQ(Shown(health), expected) << "needle at " << Duel().needleXPos;
    EXPECT_EQ(bar->Value(), static_cast<float>(expected));
  }
  /// Until the inmate has slapped and the player's health shows it.
  void WaitForTheInmatesSlap(int playerBefore) {
    ASSERT_TRUE(WaitUntil([&] { return Shown(Ui().playerHealthTxt) != playerBefore; }, 15)) << "he never slaps";
  }

  bool IsHudShown() {
    for (const Ref<Canvas>& canvas : Game().UICanvases->canvasesToTurnOffOn) {
      if (!canvas->IsEnabled()) return false;
    }
    return true;
  }
  void ExpectBackInTheHall() {
    EXPECT_TRUE(Player().object.IsActive());
    EXPECT_TRUE(IsHudShown());
    EXPECT_FALSE(GameConstants::isPlayingMiniGame.Get());
    EXPECT_FALSE(Duel().objToEnable->IsActive());
    EXPECT_FALSE(Ui().slapGamePanel->IsActive());
    EXPECT_FALSE(Ui().fullScreenVfx->IsActive());
  }
  /// A fresh duel: both at full health, the player's turn, the inmate on his feet.
  void ExpectFreshDuel() {
    EXPECT_TRUE(Duel().isPlayerTurn);
    EXPECT_TRUE(Ui().slapButton->object.IsActive());
    EXPECT_EQ(Ui().playerHealthTxt->Text(), "100");
    EXPECT_EQ(Ui().opponentHealthTxt->Text(), "100");
    EXPECT_TRUE(Duel().prisonerAnimator->object.IsActive());
    EXPECT_FALSE(Duel().ragdoll->IsActive());
    EXPECT_TRUE(Duel().playerAnimator->object.IsActive());
  }
};

TEST_F(SlapGameTest, TwoGoodSlapsKnockTheInmateOutAndWinTheStakeOnce) {
  BeginAtLunch(40, 10);
  const float maxEnergy = PrefsManager::maxEnergy;
  StartSlap(8);
  EXPECT_FALSE(Player().object.IsActive());
  EXPECT_FALSE(IsHudShown());
  EXPECT_EQ(PrefsManager::playerCash, 10) << "a small stake plays for free";
  ExpectFreshDuel();
  Wait(0.4);
  Screenshot("slap-needle-sweeps");
  for (const int width : {960, 1680}) {
    SetScreenSize({width, 720});
    Wait(0.1);
    EXPECT_THAT(LayoutFaults(), IsEmpty()) << width;
    Screenshot("slap-needle-sweeps-" + std::to_string(width));
  }
  SetScreenSize({1280, 720});

  SlapInTheMiddle();
  Wait(0.65);
  Screenshot("slap-player-slaps");
  EXPECT_FALSE(Ui().slapButton->object.IsActive()) << "hidden after use";
  ExpectSlapDealt(100, Ui().opponentHealthTxt, Ui().opponentPowerSlider);
  const int opponentLeft = Shown(Ui().opponentHealthTxt);
  Ui().PlayerSlap();  // the button's handler once more: nobody is hurt twice
  EXPECT_EQ(Shown(Ui().opponentHealthTxt), opponentLeft);

  // His turn on an easy stake: the needle goes out to a weak spot, and he deals 25.
  ASSERT_TRUE(WaitUntil([&] { return !Duel().isPlayerTurn; }, 4));
  EXPECT_FALSE(Duel().playerAnimator->object.IsActive()) << "the player's figure steps out of his view";
  // He thinks, then the needle goes to his spot in the time of one pass.
  EXPECT_TRUE(WaitUntil([&] { return Duel().playerHealth < 100; },
                        Duel().opponentReactionDelay + Duel().needleMoveDuration + 0.1))
      << "thought for " << Duel().opponentReactionDelay;
  EXPECT_FALSE(Ui().slapButton->object.IsActive());
  ASSERT_TRUE(WaitUntil([&] { return Duel().prisonerAnimator->StateName() == "Slap"; }, 10)) << "he swings";
  Wait(0.25);
  Screenshot("slap-inmate-swings");
  WaitForTheInmatesSlap(100);
  EXPECT_EQ(std::abs(Duel().needleXPos), 350);
  EXPECT_EQ(Shown(Ui().playerHealthTxt), 75);
  Screenshot("slap-inmate-slaps");

  SlapInTheMiddle();
  EXPECT_TRUE(Duel().IsGameEnded);
  EXPECT_EQ(Ui().opponentHealthTxt->Text(), "0");
  EXPECT_EQ(PrefsManager::currency, 40) << "paid when the result comes";
  Wait(0.5);
  EXPECT_TRUE(Duel().ragdoll->IsActive());
  EXPECT_FALSE(Duel().prisonerAnimator->object.IsActive());
  const float standing = Duel().ragdoll->transform.Up().y;
  Wait(1.4);
  Screenshot("slap-knockout");
  EXPECT_LT(Duel().ragdoll->transform.Up().y, standing - 0.5f) << "he falls";
  EXPECT_LT(Duel().ragdoll->transform.Position().y, 0.5f) << "to the floor";
  // Paid 3 s after the finishing slap, and the panel a second later.
  Wait(0.9);
  EXPECT_EQ(PrefsManager::currency, 40);
  Wait(0.3);
  EXPECT_EQ(PrefsManager::currency, 48);
  Wait(0.7);
  EXPECT_FALSE(Ui().winPanel->IsActive());
  Wait(0.3);
  ASSERT_TRUE(Ui().winPanel->IsActive());
  EXPECT_EQ(Ui().winRewardTMP->Text(), "+8");
  EXPECT_FALSE(Duel().ragdoll->IsActive()) << "put back";
  Wait(0.4);
  Screenshot("slap-win-panel");
  Wait(4);
  EXPECT_EQ(PrefsManager::currency, 48) << "once";
  Press("WinPanel/Leave");
  Wait(0.3);
  ExpectBackInTheHall();
  EXPECT_EQ(PrefsManager::currency, 48);
  EXPECT_EQ(PrefsManager::playerCash, 10);
  EXPECT_EQ(PrefsManager::maxEnergy, maxEnergy);
}

TEST_F(SlapGameTest, WeakSlapsAgainstAHardStakeLoseItOnceAndTheNextDuelStartsWithThePlayer) {
  BeginAtLunch(40, 10);
  StartSlap(30);
  EXPECT_EQ(PrefsManager::playerCash, 5) << "the fee of a hard stake";
  SlapAtAnEnd();
  ExpectSlapDealt(100, Ui().opponentHealthTxt, Ui().opponentPowerSlider);
  EXPECT_EQ(Shown(Ui().opponentHealthTxt), 75) << "weak";
  WaitForTheInmatesSlap(100);
  EXPECT_EQ(Duel().needleXPos, -1) << "a hard one aims at the middle";
  EXPECT_EQ(Shown(Ui().playerHealthTxt), 25);
  EXPECT_TRUE(Ui().fullScreenVfx->IsActive()) << "the view reddens at 25";
  Wait(0.2);
  Screenshot("slap-low-health");
  SlapAtAnEnd();
  EXPECT_EQ(Shown(Ui().opponentHealthTxt), 50);
  WaitForTheInmatesSlap(25);
  EXPECT_EQ(Ui().playerHealthTxt->Text(), "0");
  EXPECT_TRUE(Duel().IsGameEnded);
  EXPECT_FALSE(Duel().ragdoll->IsActive()) << "only the inmate is knocked out";
  EXPECT_EQ(PrefsManager::currency, 40);
  ASSERT_TRUE(WaitUntil([&] { return PrefsManager::currency != 40; }, 4));
  EXPECT_EQ(PrefsManager::currency, 10);
  ASSERT_TRUE(WaitUntil([&] { return Ui().losePanel->IsActive(); }, 1.5));
  EXPECT_EQ(Ui().loseLostTMP->Text(), "-30");
  Wait(0.4);
  Screenshot("slap-lose-panel");
  Press("LosePanel/Leave");
  Wait(0.3);
  ExpectBackInTheHall();
  EXPECT_EQ(PrefsManager::currency, 10);
  EXPECT_EQ(PrefsManager::playerCash, 5);

  // After a loss the next duel begins with the player's turn, and the bars read 100 whatever the healths' maxima.
  Duel().playerMaxHealth = 150;
  StartSlap(5);
  ExpectFreshDuel();
  EXPECT_EQ(Duel().playerHealth, 150);
  EXPECT_EQ(Ui().playerPowerSlider->Value(), 100);
}

TEST_F(SlapGameTest, TheInmateDealsWhatHisStakeAimsAt) {
  BeginAtLunch(40, 10);
  const struct {
    int stake;
    int dealt;
  } cases[] = {{4, 25}, {18, 50}, {27, 75}};
  for (const auto& [stake, dealt] : cases) {
    SCOPED_TRACE(stake);
    StartSlap(stake);
    SlapAtAnEnd();
    WaitForTheInmatesSlap(100);
    EXPECT_EQ(Shown(Ui().playerHealthTxt), 100 - dealt);
    Press("SlapSet/Leave");
    Wait(0.3);
    ExpectBackInTheHall();
  }
  EXPECT_EQ(PrefsManager::currency, 40) << "left duels are neither won nor lost";
  EXPECT_EQ(PrefsManager::playerCash, 10 - 2 - 5);
}

TEST_F(SlapGameTest, LeavingAtAnyMomentStopsTheDuelAndTheNextStartsFresh) {
  BeginAtLunch(40, 0);
  const struct {
    std::string moment;
    std::function<void()> playTo;
  } moments[] = {
      {"as it starts", [&] { Wait(0.3); }},
      {"mid-slap", [&] { SlapInTheMiddle(); }},
      {"as he aims",
       [&] {
         SlapAtAnEnd();
         ASSERT_TRUE(WaitUntil([&] { return !Duel().isPlayerTurn; }, 4));
         Wait(1);
       }},
      {"as he falls",
       [&] {
         SlapInTheMiddle();
         WaitForTheInmatesSlap(100);
         SlapInTheMiddle();
         ASSERT_TRUE(Duel().IsGameEnded);
         Wait(1.2);
       }},
  };
  for (const auto& [moment, playTo] : moments) {
    SCOPED_TRACE(moment);
    StartSlap(5);
    playTo();
    const float clock = Game().DayManager->timeOfDay;
    Press("SlapSet/Leave");
    Wait(0.2);
    ExpectBackInTheHall();
    EXPECT_FALSE(Duel().ragdoll->IsActive());
    const float needle = NeedleX();
    Wait(6);
    EXPECT_GT(Game().DayManager->timeOfDay, clock) << "the clock goes on";
    // Nothing of the duel went on behind the player's back.
    EXPECT_EQ(NeedleX(), needle);
    EXPECT_EQ(Ui().playerHealthTxt->Text(), "100");
    EXPECT_EQ(Ui().opponentHealthTxt->Text(), "100");
    EXPECT_FALSE(Ui().fullScreenVfx->IsActive());
    EXPECT_EQ(PrefsManager::currency, 40);
    EXPECT_FALSE(Ui().winPanel->IsActive() || Ui().losePanel->IsActive());
    EXPECT_FALSE(Duel().objToEnable->IsActive());
  }
  StartSlap(5);
  ExpectFreshDuel();
  EXPECT_NEAR(Duel().ragdoll->transform.LocalPosition().z,
              Duel().prisonerAnimator->object.Parent()->transform.LocalPosition().z, 1e-3f);
  SlapInTheMiddle();
  ExpectSlapDealt(100, Ui().opponentHealthTxt, Ui().opponentPowerSlider);
  Restart();
  Wait(1.5);
  EXPECT_TRUE(Player().object.IsActive());
  EXPECT_FALSE(GameConstants::isPlayingMiniGame.Get());
  EXPECT_EQ(PrefsManager::currency, 40);
}

}  // namespace
}  // namespace quillory
