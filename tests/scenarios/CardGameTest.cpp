/*
 * Plays high-low at the card table through its real buttons and checks the dealing, the scoring,
 * the money and the clean-up. StartCards() leads from the hall to a running game, PlayToTheEnd()
 * plays the tricks and records what they did to the belongings, and the test compares that record
 * with the result panel. One test repeats games until a win, a loss and a draw have come up; the
 * other breaks games off at chosen moments and makes sure nothing lingers. The deal is not fixed,
 * so expectations are derived from the ranks seen in play.
 */
#include <set>

#include "core/hints/Hint.h"
#include "core/hints/HintCanvas.h"
#include "core/panels/UICanvases.h"
#include "engine/render/Camera.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "minigames/MiniGameUIManager.h"
#include "minigames/MinigamesInteractable.h"
#include "minigames/MinigamesManager.h"
#include "minigames/cards/Hi_LowCardManager.h"
#include "minigames/cards/ShuffleManager.h"
#include "prison/clock/DayManager.h"
#include "prison/guard/GuardManager.h"
#include "scenarios/BetGameScenario.h"
#include "support/LayoutFaults.h"
#include "support/LunchServed.h"

namespace quillory {
namespace {

using testing::IsEmpty;

/// Lunch in the hall after its countdown, the inmates seated, and high-low at the cards' table.
class CardGameTest : public BetGameScenario {
 public:
  /// With a maximum of energy apart from the first run's, so that a change to it would show.
  void BeginWithCards(int tissues, float cash) {
    BeginAtLunch(tissues, cash, [](Preferences& prefs) { prefs.SetFloat(PrefsManager::maxEnergy.key, 100); });
  }
  // Looked up at each call, so it also serves after Restart().
  Hi_LowCardManager& Cards() { return *MinigamesManager::Instance->hilowCardManager; }

  /// From the hall to the card table, with that stake.
  void StartCards(int stake) {
    // Starts from the hall with no game running. The stake decides the fee: 12 costs 2 in cash,
    // while 5 can be started with no cash at all, as the tests below do.
    OpenTheGames();
    Press("GameSelectionPanel/Cards");
    Wait(0.3);
    EXPECT_EQ(Ui().gameNameTMP->Text(), "Cards");
    DragStakeTo(stake);
    Press("BetPanel/Play");
    Frames();
    // A failed ASSERT leaves this method but not the test that called it.
    ASSERT_TRUE(GameConstants::isPlayingMiniGame.Get());
  }
  // True when all these canvases are enabled, so a HUD that came back in part does not count as
  // shown.
  bool IsHudShown() {
    for (const Ref<Canvas>& canvas : Game().UICanvases->canvasesToTurnOffOn) {
      if (!canvas->IsEnabled()) return false;
    }
    return true;
  }
  bool IsTurnButtonShown() { return Ui().yourTurnBtn->object.IsActive(); }

  /// What a played game did to the player's belongings, counted frame by frame.
  struct Played {
    // The number of counts that found a new value, while `tissuesBy` is the net sum. A stake of 12
    // won gives 1 and +12; paid again in a later frame it would give 2 and +24.
    int tissueChanges = 0;
    int tissuesBy = 0;
    int cashChanges = 0;
    int maxEnergyChanges = 0;
    // The score as of the last trick, kept here because the table has been reset by the time the
    // result is up.
    int playerPoints = 0;
    int opponentPoints = 0;
    // One entry a trick, in step with the opponent's list, so the same index compares the two
    // cards of one trick.
    std::vector<int> playerRanks;
    std::vector<int> opponentRanks;
  };
  /// Taps the your-turn button whenever it is up, until the game comes to its result panel; `eachTrick` as each trick
  /// has been scored, and `eachTap` as its button has been tapped.
  Played PlayToTheEnd(const std::function<void(int trick)>& eachTrick = nullptr,
                      const std::function<void(int trick)>& eachTap = nullptr) {
    Played played;
    Hi_LowCardManager& game = Cards();
    int tissues = PrefsManager::currency;
    float cash = PrefsManager::playerCash;
    float maxEnergy = PrefsManager::maxEnergy;
    // Compares with the values of the last call and then moves them on, so each change is counted
    // once: 60 to 72 adds one change and +12, and the next frame adds nothing.
    const auto count = [&] {
      played.tissueChanges += PrefsManager::currency != tissues;
      played.tissuesBy += PrefsManager::currency - tissues;
      played.cashChanges += PrefsManager::playerCash != cash;
      played.maxEnergyChanges += PrefsManager::maxEnergy != maxEnergy;
      tissues = PrefsManager::currency;
      cash = PrefsManager::playerCash;
      maxEnergy = PrefsManager::maxEnergy;
    };
    const auto resultShown = [&] {
      return Ui().winPanel->IsActive() || Ui().losePanel->IsActive() || Ui().drawPanel->IsActive();
    };
    // Ends on the result panel, not on a number of tricks, so that the caller can check that there
    // were six.
    for (int trick = 0; !resultShown(); ++trick) {
      // After the last trick the button does not return but a panel opens, so either one ends the
      // wait. Twelve seconds without both is taken as a hang.
      for (double waited = 0; !game.IsWaitingForTurn() && !resultShown(); waited += kFrame) {
        Frames();
        count();
        if (waited > 12) throw std::runtime_error("the your-turn button never comes back");
      }
      if (resultShown()) break;
      EXPECT_TRUE(IsTurnButtonShown());
      Press("CardPanel/YourTurn");
      EXPECT_FALSE(IsTurnButtonShown()) << "hidden while the trick runs";
      MiniGameUIManager::YourTurnCards();  // As a second tap would: not a second trick.
      // The index still equals the number of tricks finished before, zero for the first. If the
      // second call had started a trick of its own, it could have run ahead.
      EXPECT_EQ(game._playercurrentCardIndex, trick) << "the draw has just begun";
      if (eachTap) eachTap(trick);
      // Both conditions are needed. The index may have moved on while the comparison is still a
      // pending call, and the ranks and points read below would then be those from before it.
      for (double waited = 0; game._oppnentcurrentCardIndex <= trick || game.IsCallPending("CheckHighestPriority");
           waited += kFrame) {
        Frames();
        count();
        if (waited > 5) throw std::runtime_error("the trick never ends");
      }
      played.playerRanks.push_back(game._playerCardsPriority);
      played.opponentRanks.push_back(game._opponentCardsPriority);
      played.playerPoints = game._playerPoints;
      played.opponentPoints = game._opponentPoints;
      if (eachTrick) eachTrick(trick);
      // A stop for a game that never shows its result; with six cards a hand, `trick` should not
      // get past 5.
      if (trick > 10) throw std::runtime_error("too many tricks");
    }
    // Takes in a payment that arrives together with the panel or shortly after it.
    Wait(0.5);
    count();
    return played;
  }
};

TEST_F(CardGameTest, TheCardsPlayedToTheEndWinLoseAndDrawTheStakeOnce) {
  BeginWithCards(60, 20);
  std::set<CardResult> seen;
  bool isShot = false;
  // Chance decides each game, so it goes on until all three results have been seen, for 14 games
  // at most.
  for (int game = 0; game < 14 && seen.size() < 3; ++game) {
    SCOPED_TRACE(game);
    // Read anew for every game, as the one before has changed both.
    const int tissues = PrefsManager::currency;
    const float cash = PrefsManager::playerCash;
    const int stake = 12;
    StartCards(stake);
    EXPECT_EQ(PrefsManager::playerCash, cash - 2) << "the fee of a stake of 12, paid as the game starts";
    EXPECT_FALSE(Player().object.IsActive());
    EXPECT_FALSE(IsHudShown());
    EXPECT_TRUE(Ui().cardPanel->IsActive());
    Hi_LowCardManager& cards = Cards();
    Frames();
    EXPECT_EQ(Camera::Live(), cards.camObj->Find<Camera>()) << "the table's own camera";
    EXPECT_NE(cards.cardType, CardType::Spades);
    ASSERT_EQ(cards.allCards.size(), 12);
    ASSERT_EQ(cards.selectedNumber.size(), 12);
    EXPECT_FALSE(IsTurnButtonShown()) << "not before the deal";
    if (!isShot) {
      Wait(1.0);
      Screenshot("cards-shuffle-spread");
      Wait(1.0);
      Screenshot("cards-shuffle-spin");
    }
    ASSERT_TRUE(WaitUntil([&] { return cards.IsWaitingForTurn(); }, 6));
    EXPECT_TRUE(IsTurnButtonShown());
    // The inmate has the even cards of the deck, the player the odd ones, each hand in dealing order.
    ASSERT_EQ(cards._opponentCards.size(), 6);
    ASSERT_EQ(cards._playerCards.size(), 6);
    // For k = 2 the inmate has card 4 of the deck and the player card 5; k = 5 reaches the last
    // two, 10 and 11.
    for (size_t k = 0; k < 6; ++k) {
      EXPECT_EQ(cards._opponentCards[k], cards.allCards[2 * k]);
      EXPECT_EQ(cards._playerCards[k], cards.allCards[2 * k + 1]);
    }
    if (!isShot) {
      Wait(0.5);
      Screenshot("cards-dealt");
      for (const int width : {960, 1680}) {
        SetScreenSize({width, 720});
        Wait(0.1);
        EXPECT_THAT(LayoutFaults(), IsEmpty()) << width;
        Screenshot("cards-dealt-" + std::to_string(width));
      }
      // Back to the usual size, so that the remaining pictures match those of the other tests.
      SetScreenSize({1280, 720});
    }
    // The first callback runs after a trick is scored, the second right after its tap. Tricks
    // count from zero, so these are the second and the third. Frames that pass inside a callback
    // are not counted singly; the next count takes in their sum.
    const Played played = PlayToTheEnd(
        [&](int trick) {
          if (isShot || trick != 1) return;
          Wait(0.3);
          Screenshot("cards-trick");
        },
        [&](int trick) {
          if (isShot || trick != 2) return;
          Wait(0.3);
          Screenshot("cards-turning-up");
          Wait(0.55);
          Screenshot("cards-both-up");
        });
    // Set after the game, not before, because the callbacks above read it while the tricks run.
    if (!isShot) isShot = true;
    EXPECT_EQ(played.playerRanks.size(), 6) << "six tricks";
    EXPECT_EQ(played.cashChanges, 0);
    EXPECT_EQ(played.maxEnergyChanges, 0);
    EXPECT_EQ(Ui().playerPointsTMP->Text(), "00") << "the labels are reset with the table";
    // Recounts the score from the ranks. Equal ranks give neither side a point, so the two sums
    // may stay below six together.
    int player = 0;
    int opponent = 0;
    for (size_t k = 0; k < played.playerRanks.size(); ++k) {
      player += played.playerRanks[k] > played.opponentRanks[k];
      opponent += played.opponentRanks[k] > played.playerRanks[k];
    }
    EXPECT_EQ(player, played.playerPoints);
    EXPECT_EQ(opponent, played.opponentPoints);
    // Derived from the recount, so the panel is checked against the cards played and not against
    // the game's own verdict.
    const CardResult result = ResultOf(player, opponent);
    // Has to be asked before the insertion, after which every result would look known.
    const bool isNew = !seen.contains(result);
    seen.insert(result);
    switch (result) {
      // The stake is not taken at the start, so from 60 tissues a win leads to 72 and a loss to
      // 48, each in a single change.
      case CardResult::Won:
        EXPECT_TRUE(Ui().winPanel->IsActive());
        EXPECT_EQ(Ui().winRewardTMP->Text(), "+12");
        EXPECT_EQ(played.tissueChanges, 1);
        EXPECT_EQ(PrefsManager::currency, tissues + stake);
        if (isNew) Screenshot("cards-win-panel");
        break;
      case CardResult::Lost:
        EXPECT_TRUE(Ui().losePanel->IsActive());
        EXPECT_EQ(Ui().loseLostTMP->Text(), "-12");
        EXPECT_EQ(played.tissueChanges, 1);
        EXPECT_EQ(PrefsManager::currency, tissues - stake);
        if (isNew) Screenshot("cards-lose-panel");
        break;
      case CardResult::Draw:
        EXPECT_TRUE(Ui().drawPanel->IsActive());
        // Nothing is moved at all, which also rules out a stake taken and then given back.
        EXPECT_EQ(played.tissueChanges, 0);
        EXPECT_EQ(PrefsManager::currency, tissues);
        if (isNew) Screenshot("cards-draw-panel");
        break;
    }
    EXPECT_TRUE(cards.allCards.empty() && cards.selectedNumber.empty()) << "the table is cleared for the next game";
    const std::string panel = Ui().winPanel->IsActive()    ? "WinPanel"
                              : Ui().losePanel->IsActive() ? "LosePanel"
                                                           : "DrawPanel";
    Press(panel + "/Leave");
    Wait(0.3);
    EXPECT_TRUE(Player().object.IsActive());
    EXPECT_TRUE(IsHudShown());
    EXPECT_FALSE(GameConstants::isPlayingMiniGame.Get());
    EXPECT_FALSE(Cards().objToEnable->IsActive());
    // What was counted up to the panel is the whole change: leaving does not pay a second time.
    EXPECT_EQ(PrefsManager::currency, tissues + played.tissuesBy);
  }
  EXPECT_EQ(seen.size(), 3) << "a win, a loss and a draw";
}

TEST_F(CardGameTest, LeavingAtAnyMomentStopsTheGameAndTheNextOneStartsFresh) {
  BeginWithCards(40, 0);
  // Each row pairs a name for the trace with the steps that bring a freshly started game to that
  // moment. They run in order within one game session, so a leftover of one round would disturb
  // the next.
  const struct {
    std::string when;
    std::function<void()> reach;
  } moments[] = {
      {"in the shuffle", [&] { Wait(0.8); }},
      {"in the deal", [&] { ASSERT_TRUE(WaitUntil([&] { return Cards().currentCardCount >= 4; }, 6)); }},
      {"mid-trick",
       [&] {
         ASSERT_TRUE(WaitUntil([&] { return Cards().IsWaitingForTurn(); }, 6));
         Press("CardPanel/YourTurn");
         Wait(0.5);
       }},
      {"before the comparison",
       [&] {
         ASSERT_TRUE(WaitUntil([&] { return Cards().IsWaitingForTurn(); }, 6));
         Press("CardPanel/YourTurn");
         // Catches the short span in which the trick has been played but its comparison is still a
         // pending call, which leaving has to cancel.
         ASSERT_TRUE(WaitUntil([&] { return Cards().IsCallPending("CheckHighestPriority"); }, 3));
       }},
      {"as the result waits",
       [&] {
         for (int trick = 0; trick < 6; ++trick) {
           ASSERT_TRUE(WaitUntil([&] { return Cards().IsWaitingForTurn(); }, 6));
           Press("CardPanel/YourTurn");
           // Five tricks are merely played through. After the sixth the pending reset marks the
           // gap between the last score and the end of the game.
           if (trick == 5) {
             ASSERT_TRUE(WaitUntil([&] { return Cards().IsCallPending("ResetGame"); }, 4));
           }
         }
       }},
  };
  int tissues = PrefsManager::currency;
  for (const auto& [when, reach] : moments) {
    SCOPED_TRACE(when);
    StartCards(5);
    reach();
    // Asked before leaving and used just for the failure message, to tell a settled game from an
    // open one.
    const bool isSettled = Cards().IsGameEnded;
    tissues = PrefsManager::currency;  // A result reached before leaving is paid already.
    const float clock = Game().DayManager->timeOfDay;
    Press("CardsSet/Leave");
    Wait(0.2);
    EXPECT_TRUE(Player().object.IsActive());
    EXPECT_TRUE(IsHudShown());
    EXPECT_FALSE(GameConstants::isPlayingMiniGame.Get());
    EXPECT_FALSE(Cards().objToEnable->IsActive());
    EXPECT_FALSE(Ui().cardPanel->IsActive());
    // Longer than the 6 seconds a turn is given to come up, so a call left pending would have had
    // time to fire and show itself in the checks below.
    Wait(8);
    EXPECT_GT(Game().DayManager->timeOfDay, clock) << "the clock goes on";
    EXPECT_EQ(PrefsManager::currency, tissues) << "nothing is paid after leaving" << (isSettled ? ", settled" : "");
    EXPECT_FALSE(Ui().winPanel->IsActive() || Ui().losePanel->IsActive() || Ui().drawPanel->IsActive());
    EXPECT_FALSE(Cards().shuffleManager->IsShuffling());
    EXPECT_TRUE(Cards().allCards.empty());
    EXPECT_TRUE(Cards().shuffleManager->cards.empty());
    EXPECT_EQ(Cards().objToEnable->FindChild("Deck")->Children().size(), 0) << "every card is gone";
  }
  // The game after them all is whole: a fresh deck, from the first trick.
  StartCards(5);
  EXPECT_EQ(Cards().allCards.size(), 12);
  EXPECT_EQ(Ui().playerPointsTMP->Text(), "00");
  ASSERT_TRUE(WaitUntil([&] { return Cards().IsWaitingForTurn(); }, 6));
  EXPECT_EQ(Cards()._playerCards.size(), 6);
  EXPECT_EQ(Cards()._playercurrentCardIndex, 0);
  // A trick broken off midway must not leave the turn point displaced. The small tolerance allows
  // for float rounding.
  EXPECT_LT(Distance(Cards().playerTurnPoint->LocalPosition(), Cards().playerInitTurnPoint), 1e-5f);
  const Played played = PlayToTheEnd();
  EXPECT_EQ(played.playerRanks.size(), 6);
  // One change for a win or a loss, none for a draw.
  EXPECT_LE(played.tissueChanges, 1);
  // Each result panel has its own Leave button, so the one that is showing must be pressed.
  Press(Ui().drawPanel->IsActive()  ? "DrawPanel/Leave"
        : Ui().winPanel->IsActive() ? "WinPanel/Leave"
                                    : "LosePanel/Leave");
  Wait(0.3);

  // The game quit in the middle of a deal: the fee stays paid, the stake stays, and the hall is as ever.
  PrefsManager::playerCash = 2;
  // Read before the stake is chosen, so a stake held back during the game would show after the
  // restart. The cash set above is exactly the fee for 12, hence the zero expected below.
  const int before = PrefsManager::currency;
  StartCards(12);
  // Three of the twelve cards are out, so the restart falls in the middle of the deal.
  ASSERT_TRUE(WaitUntil([&] { return Cards().currentCardCount >= 3; }, 6));
  Restart();
  Wait(1.5);
  EXPECT_EQ(PrefsManager::playerCash, 0);
  EXPECT_EQ(PrefsManager::currency, before);
  EXPECT_TRUE(Player().object.IsActive());
  EXPECT_FALSE(GameConstants::isPlayingMiniGame.Get());
  EXPECT_FALSE(Cards().objToEnable->IsActive());
  // The hall must be able to start a whole new game after the restart, and with no cash left a
  // stake of 5 still can.
  StartCards(5);
  EXPECT_TRUE(WaitUntil([&] { return Cards().IsWaitingForTurn(); }, 6));
}

}  // namespace
}  // namespace quillory
