/*
 * Plays the cup game from the choice of game to the result panel, and checks what it costs, pays
 * and leaves behind. Each test begins at lunch with a set number of tissues and an amount of cash,
 * starts a game with a stake, and finds the right cup by watching the cups move, not by asking the
 * game. The stake is paid or taken at the pick while the fee goes at the start, so the tests
 * compare both balances at each of these moments, and again after leaving or restarting.
 */
#include "core/hints/Hint.h"
#include "core/hints/HintCanvas.h"
#include "core/interaction/InteractionManager.h"
#include "core/panels/UICanvases.h"
#include "core/registry/EventManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Outline.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "minigames/MiniGameUIManager.h"
#include "minigames/MinigamesInteractable.h"
#include "minigames/MinigamesManager.h"
#include "minigames/cups/BallCupSwapManager.h"
#include "minigames/cups/Cups.h"
#include "prison/clock/DayManager.h"
#include "prison/guard/GuardManager.h"
#include "scenarios/BetGameScenario.h"
#include "support/LayoutFaults.h"
#include "support/LunchServed.h"

namespace quillory {
namespace {

using testing::IsEmpty;

/// Lunch in the hall after its countdown, the inmates seated, and the cup game at the cups' table.
class CupsGameTest : public BetGameScenario {
 public:
  // This method hides the type of the same name inside the fixture and its tests, which is why the
  // type is written quillory::Cups there.
  BallCupSwapManager& Cups() { return *MinigamesManager::Instance->cupSwapManager; }
  std::string RegularHint() { return Game().UICanvases->hintCanvas->regularHint->hintText->Text(); }

  /// From the hall to the cups, with that stake.
  void StartCups(int stake) {
    // The order follows the panels: the stake can be dragged only once the choice of game has
    // opened the bet panel, and Play reads the stake as it then stands.
    OpenTheGames();
    Press("GameSelectionPanel/Cups");
    Wait(0.3);
    DragStakeTo(stake);
    Press("BetPanel/Play");
    Wait(0.1);
    ASSERT_TRUE(GameConstants::isPlayingMiniGame.Get());
  }

  /// Keeps an eye on the cup that the ball went under until the cups may be picked, as a player does: from the moment
  /// it covers the ball, frame by frame, the cup that is nearest to where the followed one last was.
  quillory::Cups& FollowTheBall(const std::function<void(double)>& meanwhile = nullptr) {
    BallCupSwapManager& game = Cups();
    // Compares Flat positions, so a cup's height does not count. On a tie the earlier cup in
    // allCups stays the best.
    const auto nearest = [&](Vec3 point) -> quillory::Cups& {
      quillory::Cups* best = game.allCups.front().Get();
      for (const Ref<quillory::Cups>& cup : game.allCups) {
        if (Distance(Flat(cup->transform.Position()), Flat(point)) <
            Distance(Flat(best->transform.Position()), Flat(point))) {
          best = cup.Get();
        }
      }
      return *best;
    };
    // Until the ball has rolled in and its cup come down over it.
    EXPECT_TRUE(WaitUntil([&] { return game.ball->Parent() != game.objToEnable.Get(); }, 5));
    // The ball is looked at only here. From now on the cup is found from its own last position, so
    // haveBall plays no part and can be checked against the result. This works while a cup moves
    // less in one frame than the distance to its neighbours.
    quillory::Cups* followed = &nearest(game.ball->transform.Position());
    Vec3 last = followed->transform.Position();
    double watched = 0;
    // Cleared for each game, so the tests read only the swaps of the game that they followed last.
    swapSeconds.clear();
    double moving = 0;
    std::vector<Vec3> before;
    for (const Ref<quillory::Cups>& cup : game.allCups) before.push_back(cup->transform.Position());
    while (!game.IsWaitingForPick()) {
      Frames();
      watched += kFrame;
      if (meanwhile) meanwhile(watched);
      followed = &nearest(last);
      last = followed->transform.Position();
      // Skipped while the ball is back under objToEnable, since then no cup carries it.
      if (game.ball->Parent() != game.objToEnable.Get()) {
        EXPECT_TRUE(IsUnder(*followed, *game.ball)) << "the ball left the cup that the eye follows";
      }
      // A swap is measured as an unbroken run of frames in which some cup moved by more than
      // 0.0001. At least one still frame must part two swaps, or they would count as one long one.
      bool moves = false;
      for (size_t i = 0; i < game.allCups.size(); ++i) {
        moves = moves || Distance(before[i], game.allCups[i]->transform.Position()) > 1e-4f;
        before[i] = game.allCups[i]->transform.Position();
      }
      if (moves) moving += kFrame;
      // The first still frame closes the run: exchange stores the time gathered and sets it back
      // to 0, so further still frames add nothing.
      if (!moves && moving > 0) swapSeconds.push_back(std::exchange(moving, 0));
      // Ends the loop after 30 seconds of counted frames if the game never reaches its pick.
      if (watched > 30) throw std::runtime_error("the cups never stop");
    }
    return *followed;
  }
  void TapCup(const quillory::Cups& cup) {
    // Aims a little above the cup's origin, through the camera as it is now, so the tap stays
    // right after a change of screen size.
    const Vec3 screen = Camera::Live()->WorldToScreen(cup.transform.Position() + kUp * 0.08f);
    Tap({screen.x, screen.y});
  }
  /// Whether the ball lies under the cup, as it stands on the felt.
  static bool IsUnder(const quillory::Cups& cup, const SceneObject& ball) {
    // Two conditions: the ball is within 0.03 of the cup on the flat, and no higher than 0.05
    // above the cup's origin. A lifted cup still passes, as the ball is then below it.
    return Distance(Flat(cup.transform.Position()), Flat(ball.transform.Position())) < 0.03f &&
           ball.transform.Position().y < cup.transform.Position().y + 0.05f;
  }
  /// How long each swap of the last game that was followed moved the cups.
  std::vector<double> swapSeconds;

  bool IsHudShown() {
    for (const Ref<Canvas>& canvas : Game().UICanvases->canvasesToTurnOffOn) {
      if (!canvas->IsEnabled()) return false;
    }
    return true;
  }
};

TEST_F(CupsGameTest, TheStakeSetsTheFeeThePaceAndWhetherThePlayerMayPlay) {
  // 30 tissues and 3 cash are chosen to fall short of both limits below: a stake of 31 is one
  // tissue too many, and the hard fee of 5 is 2 cash too many.
  BeginAtLunch(30, 3);
  OpenTheGames();
  Screenshot("minigames-selection-panel");
  for (const int width : {960, 1680}) {
    SetScreenSize({width, 720});
    Wait(0.1);
    EXPECT_THAT(LayoutFaults(), IsEmpty()) << width;
  }
  SetScreenSize({1280, 720});
  Press("GameSelectionPanel/Cups");
  Wait(0.3);
  EXPECT_EQ(Ui().gameNameTMP->Text(), "Cups");
  EXPECT_EQ(GameConstants::betAmount.Get(), 1) << "it begins at 1";

  // The rows stand on both sides of each border: 10 is still easy and free, 11 is medium with a
  // fee of 2, 26 is hard with a fee of 5. Red marks the amount that the player cannot pay, so at
  // 31 both figures are red.
  const struct {
    int stake;
    std::string stakeText;
    std::string play;
    Difficulty difficulty;
  } cases[] = {
      {5, "05", "PLAY", Difficulty::Easy},
      {10, "10", "PLAY", Difficulty::Easy},
      {11, "11", "PLAY (02 <sprite=1>)", Difficulty::Medium},
      {25, "25", "PLAY (02 <sprite=1>)", Difficulty::Medium},
      {26, "26", "PLAY (<color=red>05</color> <sprite=1>)", Difficulty::Hard},
      {31, "<color=red>31</color>", "PLAY (<color=red>05</color> <sprite=1>)", Difficulty::Hard},
  };
  for (const auto& [stake, stakeText, play, difficulty] : cases) {
    SCOPED_TRACE(stake);
    DragStakeTo(stake);
    EXPECT_EQ(Ui().betAmountTMP->Text(), stakeText);
    EXPECT_EQ(Ui().betCashAmountTMP->Text(), play);
    EXPECT_EQ(GameConstants::currentDifficulty.Get(), difficulty);
    if (stake == 11) Screenshot("minigames-bet-panel");
  }
  Screenshot("minigames-bet-panel-short");
  Press("BetPanel/Play");
  Wait(0.2);
  // Both tissues and cash are short at 31, and the hint names the tissues. At 26 the stake is
  // covered by the 30 tissues, so only the fee is left to refuse.
  EXPECT_EQ(RegularHint(), "Not Enough Tissues");
  DragStakeTo(26);
  Press("BetPanel/Play");
  Wait(0.2);
  EXPECT_EQ(RegularHint(), "Not Enough Cash");
  EXPECT_FALSE(GameConstants::isPlayingMiniGame.Get());
  // A refused start takes no fee.
  EXPECT_EQ(PrefsManager::playerCash, 3);
  for (const int width : {960, 1280, 1680}) {
    SetScreenSize({width, 720});
    Wait(0.1);
    EXPECT_THAT(LayoutFaults(), IsEmpty()) << width;
  }
  SetScreenSize({1280, 720});

  // Leaving the stake, and then the choice, gives the player his look back.
  Press("BetPanel/Close");
  Wait(0.2);
  EXPECT_FALSE(Ui().betPanel->IsActive());
  // Closing the panel gives the look back, so the same table can be tapped again without walking
  // up to it.
  LookAt(*SeatedInmate().miniGameInteractableObj->Find<MinigamesInteractable>());
  TapAction();
  Wait(0.3);
  Press("GameSelectionPanel/Close");
  Wait(0.2);
  EXPECT_FALSE(Ui().selectionPanel->IsActive());
  LookAt(*SeatedInmate().miniGameInteractableObj->Find<MinigamesInteractable>());
  EXPECT_EQ(RegularHint(), "Interact with Prisoners to play Minigames");
  Wait(3);
  EXPECT_FALSE(Game().UICanvases->hintCanvas->regularHint->hintCanvasGO->IsActive()) << "the hint goes by itself";

  // Lunch ends with the choice open: it closes, and the look works again.
  TapAction();
  Wait(0.3);
  ASSERT_TRUE(Ui().selectionPanel->IsActive());
  // Called directly, so that lunch ends at exactly the moment when the panel is open.
  Lunch().WrapUpLunch();
  Frames();
  EXPECT_FALSE(Ui().selectionPanel->IsActive());
  EXPECT_TRUE(Game().InteractionManager->castRay);
}

TEST_F(CupsGameTest, TheOtherResultPanelsHoldOnEveryScreenAndLeaveToTheHall) {
  BeginAtLunch(10, 0);
  // The panels are shown by hand, without playing the games that lead to them. The gain of 5 must
  // come before the gain of 0, because the check after the loop expects the +05 to have survived
  // the second call.
  const struct {
    std::string name;
    std::function<void()> show;
  } results[] = {{"DrawPanel", [&] { Ui().drawPanel->SetActive(true); }},
                 {"MaxEnergyPanel", [&] { Ui().GymGameEnd(5); }},
                 {"MaxEnergyFailPanel", [&] { Ui().GymGameEnd(0); }}};
  for (const auto& [name, show] : results) {
    SCOPED_TRACE(name);
    show();
    Wait(0.3);
    ASSERT_TRUE(Named(name).IsActive());
    Screenshot("minigames-" + name);
    for (const int width : {960, 1680}) {
      SetScreenSize({width, 720});
      Wait(0.1);
      EXPECT_THAT(LayoutFaults(), IsEmpty()) << width;
    }
    SetScreenSize({1280, 720});
    Press(name + "/Leave");
    Wait(0.2);
    EXPECT_FALSE(Named(name).IsActive());
    EXPECT_TRUE(Player().object.IsActive());
  }
  EXPECT_EQ(Ui().energyGainedTMP->Text(), "+05") << "a gain of nothing leaves the figure alone";
  EXPECT_EQ(PrefsManager::currency, 10);

  // The other games' controls, as those games will show them; leaving hides them with the rest.
  MiniGameUIManager& ui = Ui();
  // No game is running here, so its start is announced by hand before the panels are set.
  EventManager::DoOnMiniGameStart();
  ui.SetSlapGamePanel();
  ui.UpdateSlapButton(true);
  ui.UpdatePlayerEnergy(40);
  ui.UpdateOpponentEnergy(75);
  Wait(0.3);
  Screenshot("minigames-slap-controls");
  EXPECT_THAT(LayoutFaults(), IsEmpty());
  EXPECT_EQ(ui.playerHealthTxt->Text(), "40");
  EXPECT_EQ(ui.opponentPowerSlider->Value(), 75);
  // The reset must bring the figure from 40 back to 100 and hide the button that was switched on
  // above.
  ui.ResetSlapGame();
  EXPECT_EQ(ui.playerHealthTxt->Text(), "100");
  EXPECT_FALSE(ui.slapButton->object.IsActive());
  ui.SetCardGamePanel();
  ui.ActivateYourTurnBtn();
  ui.SetPointTMP(2, 1);
  ui.ActivateGymPanel();
  Wait(0.3);
  Screenshot("minigames-cards-and-gym-controls");
  EXPECT_EQ(ui.playerPointsTMP->Text(), "02");
  EXPECT_THAT(LayoutFaults(), IsEmpty());
  ui.LeaveGames();
  Frames();
  for (const Ref<SceneObject>& panel : ui.allPanels) EXPECT_FALSE(panel->IsActive()) << panel->name;
  EXPECT_TRUE(Player().object.IsActive());
}

TEST_F(CupsGameTest, FollowingTheBallWinsTheStakeOnceAndAWrongCupLosesIt) {
  // The amounts run through the whole test: 40 + 12 = 52 tissues after the win and 52 - 20 = 32
  // after the loss, while the two medium fees take the cash from 10 to 8 and then to 6.
  BeginAtLunch(40, 10);
  StartCups(12);
  EXPECT_FALSE(Player().object.IsActive());
  EXPECT_FALSE(IsHudShown());
  EXPECT_EQ(PrefsManager::playerCash, 8) << "the fee of a stake of 12";
  EXPECT_EQ(Cups().swapDuration, Cups().midSpeed);
  Wait(0.9);
  Screenshot("cups-ball-rolls-in");
  bool isShot = false;
  quillory::Cups& cup = FollowTheBall([&](double) {
    // Halfway through a swap, as two cups pass each other.
    const BallCupSwapManager& game = Cups();
    // How far the first cup is from the first anchor. The narrow band from 0.1 to 0.14 picks a
    // frame in mid-swap, and isShot keeps the picture to the first such frame.
    const float apart = Distance(game.allCups[0]->transform.Position(), game.cupInitPos[0]->Position());
    if (!isShot && apart > 0.1f && apart < 0.14f) isShot = (Screenshot("cups-shuffle"), true);
  });
  EXPECT_GE(swapSeconds.size(), 5);
  EXPECT_LE(swapSeconds.size(), 10) << "a swap of a cup with itself moves nothing";
  // Time is counted in whole frames, so a swap may be off by a frame at its ends; one and a half
  // frames allow for that.
  for (const double seconds : swapSeconds) EXPECT_NEAR(seconds, Cups().midSpeed, 1.5 * kFrame);
  EXPECT_TRUE(cup.haveBall);
  EXPECT_TRUE(IsUnder(cup, *Cups().ball)) << "the ball is under the cup that it travelled with";
  // The index that each cup keeps must agree with where it really stands once the shuffle is over.
  for (const Ref<quillory::Cups>& each : Cups().allCups) {
    EXPECT_LT(Distance(each->transform.Position(), Cups().cupInitPos[each->currentAnchorIndex]->Position()), 0.001f);
  }
  Screenshot("cups-pick");
  for (const int width : {960, 1680}) {
    SetScreenSize({width, 720});
    Wait(0.1);
    EXPECT_THAT(LayoutFaults(), IsEmpty()) << width;
  }
  SetScreenSize({1280, 720});
  TapCup(cup);
  Frames();
  EXPECT_EQ(PrefsManager::currency, 52) << "paid at once";
  // Taps on the cups after the pick must change nothing; the balance is read again below, when the
  // win panel is up.
  for (const Ref<quillory::Cups>& other : Cups().allCups) TapCup(*other);
  Wait(1.2);
  Screenshot("cups-won");
  EXPECT_FALSE(Ui().winPanel->IsActive());
  // The panel is still hidden 1.2 seconds after the pick and must be up 3 seconds later, which
  // leaves time for the cup to be lifted first.
  Wait(3);
  EXPECT_TRUE(Ui().winPanel->IsActive());
  EXPECT_EQ(Ui().winRewardTMP->Text(), "+12");
  EXPECT_EQ(PrefsManager::currency, 52) << "once";
  EXPECT_FALSE(Named("CupsSet/GameHud").IsActive()) << "the result has its own leave button, and the advice is over";
  Screenshot("minigames-win-panel");
  Press("WinPanel/Leave");
  Wait(0.3);
  EXPECT_TRUE(Player().object.IsActive());
  EXPECT_TRUE(IsHudShown());
  EXPECT_FALSE(GameConstants::isPlayingMiniGame.Get());
  EXPECT_EQ(PrefsManager::currency, 52);
  EXPECT_EQ(PrefsManager::playerCash, 8);

  StartCups(20);
  EXPECT_EQ(PrefsManager::playerCash, 6);
  Frames();
  EXPECT_TRUE(Named("CupsSet/GameHud").IsActive());
  EXPECT_FALSE(Named("Hud/Top bar").Get<Canvas>().IsEnabled()) << "the game's own panels show what it pays";
  // The second game must not inherit the lifted cup, the ball flag or the outline from the win
  // before it.
  for (const Ref<quillory::Cups>& each : Cups().allCups) {
    EXPECT_FALSE(each->hasLifted || each->haveBall || each->cupOutline->IsEnabled()) << each->object.name;
  }
  const quillory::Cups& right = FollowTheBall();
  const quillory::Cups* wrong = nullptr;
  // Any cup but the followed one will do; the loop ends with the last of them.
  for (const Ref<quillory::Cups>& each : Cups().allCups) {
    if (each.Get() != &right) wrong = each.Get();
  }
  TapCup(*wrong);
  Frames();
  EXPECT_EQ(PrefsManager::currency, 32);
  Wait(1.5);
  Screenshot("cups-lost");
  EXPECT_TRUE(IsUnder(right, *Cups().ball) || right.hasLifted);
  ASSERT_TRUE(WaitUntil([&] { return Ui().losePanel->IsActive(); }, 4));
  EXPECT_EQ(Ui().loseLostTMP->Text(), "-20");
  Wait(0.5);
  Screenshot("minigames-lose-panel");
  Press("LosePanel/Leave");
  Wait(0.3);
  EXPECT_EQ(PrefsManager::currency, 32);
  EXPECT_TRUE(Player().object.IsActive());
}

TEST_F(CupsGameTest, LeavingAtAnyMomentPaysNothingAndTheNextGameStartsFresh) {
  BeginAtLunch(40, 0);
  // The three waits leave the game at different points of its course. A stake of 5 is free, so it
  // can be started with no cash, and the 40 tissues must stay 40 each time.
  for (const double leaveAfter : {0.3, 1.6, 4.0}) {
    SCOPED_TRACE(leaveAfter);
    StartCups(5);
    Wait(leaveAfter);
    const float clock = Game().DayManager->timeOfDay;
    Press("CupsSet/Leave");
    Wait(0.2);
    EXPECT_TRUE(Player().object.IsActive());
    EXPECT_TRUE(IsHudShown());
    EXPECT_FALSE(Cups().objToEnable->IsActive());
    // Long enough for a result that was still under way to show itself: neither a payment nor a
    // panel may come after leaving.
    Wait(6);
    EXPECT_GT(Game().DayManager->timeOfDay, clock) << "the clock goes on";
    EXPECT_EQ(PrefsManager::currency, 40);
    EXPECT_FALSE(Ui().winPanel->IsActive() || Ui().losePanel->IsActive());
  }
  // Left as the cup is lifted: the stake was paid at the pick, and nothing more comes.
  StartCups(5);
  const quillory::Cups& cup = FollowTheBall();
  TapCup(cup);
  Wait(0.3);
  EXPECT_EQ(PrefsManager::currency, 45);
  Press("CupsSet/Leave");
  Wait(6);
  EXPECT_EQ(PrefsManager::currency, 45);
  EXPECT_FALSE(Ui().winPanel->IsActive());
  StartCups(5);
  // The game that was left after its pick must not pass its state on, so pace, cups and ball are
  // checked anew.
  EXPECT_EQ(Cups().swapDuration, Cups().easySpeed);
  for (const Ref<quillory::Cups>& each : Cups().allCups) {
    EXPECT_FALSE(each->hasLifted || each->haveBall || each->cupOutline->IsEnabled()) << each->object.name;
  }
  const quillory::Cups& again = FollowTheBall();
  EXPECT_TRUE(IsUnder(again, *Cups().ball));
  for (const double seconds : swapSeconds) EXPECT_NEAR(seconds, Cups().easySpeed, 1.5 * kFrame);
  Press("CupsSet/Leave");
  Wait(0.3);

  // A hard stake, left by quitting the game mid-shuffle: its fee stays paid, the stake stays, and the game after the
  // start is the hall's as ever.
  PrefsManager::playerCash = 5;
  // 30 is a hard stake that the 45 tissues cover, and its fee of 5 takes the last of the cash.
  StartCups(30);
  EXPECT_EQ(Cups().swapDuration, Cups().diffSpeed);
  FollowTheBall();
  for (const double seconds : swapSeconds) EXPECT_NEAR(seconds, Cups().diffSpeed, 1.5 * kFrame);
  Restart();
  Wait(1.5);
  // The fee was stored as spent, but the stake was not taken, as no cup had been picked.
  EXPECT_EQ(PrefsManager::playerCash, 0);
  EXPECT_EQ(PrefsManager::currency, 45);
  EXPECT_TRUE(Player().object.IsActive());
  EXPECT_FALSE(GameConstants::isPlayingMiniGame.Get());
  EXPECT_FALSE(Cups().objToEnable->IsActive());
  // With no cash left only an easy stake can be played, as it has no fee.
  StartCups(5);
  EXPECT_TRUE(IsUnder(FollowTheBall(), *Cups().ball));
}

}  // namespace
}  // namespace quillory
