/*
 * Opens the letter and the stats board in the cell by looking and tapping, then checks what their
 * panels show. Both tests go through Read(), which also tries the layout at several screen widths.
 * An open panel holds time at 0, so each test closes it and looks for a time scale of 1 before
 * going on.
 */
#include "core/interaction/GameplayCanvas.h"
#include "core/panels/UICanvases.h"
#include "core/prefs/PrefsManager.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "prison/outcome/LetterInteractable.h"
#include "prison/outcome/LetterManager.h"
#include "prison/outcome/LetterUICanvas.h"
#include "prison/outcome/StatsInteractable.h"
#include "prison/outcome/StatsUICanvas.h"
#include "support/GameTest.h"
#include "support/LayoutFaults.h"
#include "support/Reported.h"

namespace quillory {
namespace {

using testing::IsEmpty;
using testing::IsSupersetOf;

class CellBoardsTest : public GameTest {
 public:
  LetterUICanvas& LetterPanel() { return *Game().UICanvases->letterUICanvas; }
  StatsUICanvas& StatsPanel() { return *Game().UICanvases->statsUICanvas; }
  // A letter that has been read is shrunk to nothing: a scale of 1 means it is there, 0 that it is
  // gone.
  float LetterScale() { return Named("PlayerCell/Letter").transform.LocalScale().x; }

  /// Opens it by a tap, and looks at it at the narrowest and the widest screens.
  void Read(const Interactable& board, const std::string& name) {
    LookAt(board);
    TapAction();
    Wait(0.6);
    Screenshot(name);
    // 1280 comes last so that the rest of the test runs at that width.
    for (const int width : {960, 1680, 1280}) {
      SetScreenSize({width, 720});
      Wait(0.2);
      EXPECT_THAT(LayoutFaults(), IsEmpty()) << width;
      if (width == 960) Screenshot(name + "-4x3");
    }
  }
};

TEST_F(CellBoardsTest, TheLetterIsThereAtEveryStartUntilItIsReadAndThenGoneForGood) {
  // The letter has not been read yet, so a second start must still show it.
  Restart();
  EXPECT_EQ(LetterScale(), 1);
  Wait(2);
  Screenshot("cell-letter-and-board");
  PlaceAt({0.3f, 0, 3.4f}, 0, 8);
  Screenshot("cell-back-wall");

  Read(*Game().LetterInteractable, "letter");
  EXPECT_EQ(LetterPanel().letterInstText->Text(), Game().LetterManager->allLetterInstructions.at(0));
  EXPECT_EQ(Time::Scale(), 0);
  // It vanishes as soon as it is opened, not when the panel closes.
  EXPECT_EQ(LetterScale(), 0);
  Press(*LetterPanel().closeBtn);
  Wait(0.6);
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_TRUE(Game().GameplayCanvas->object.IsActive());
  EXPECT_THAT(DesignEvents(), IsSupersetOf({"Letter_Opened", "Letter_Closed"}));

  // Two starts in a row, so that a letter coming back only at the second would be noticed too.
  for (int i = 0; i < 2; ++i) {
    Restart();
    EXPECT_EQ(LetterScale(), 0);
  }
}

TEST_F(CellBoardsTest, TheStatsBoardShowsTheNumbersAsTheyStandWithAnyFractionOfEnergy) {
  // The levels are written before the game starts, so it loads with them. Energy and capacity are
  // changed in the running game instead.
  PreparePreferences([](Preferences& prefs) {
    prefs.SetInt(PrefsManager::currentTool.key, 4);
    prefs.SetInt(PrefsManager::agility.key, 2);
    prefs.SetInt(PrefsManager::prisonRespect.key, 3);
  });
  Game();
  PrefsManager::maxEnergy = 62.5f;
  PrefsManager::currentEnergy = 37.5f;
  PrefsManager::backpackCapacity = 7;
  Wait(2);
  Read(*Game().StatsInteractable, "stats");
  const StatsUICanvas& stats = StatsPanel();
  const std::vector<std::string> figures{stats.diggingPower->Text(),     stats.maxEnergy->Text(),
                                         stats.currentEnergy->Text(),    stats.agility->Text(),
                                         stats.backpackCapacity->Text(), stats.prisonRespect->Text()};
  // Tool level 4 and agility level 2 appear as the figures that belong to them, 80 and 40, while
  // respect 3 is shown as it is. Halves keep their decimal and whole numbers have none.
  EXPECT_EQ(figures, (std::vector<std::string>{"80", "62.5", "37.5", "40", "7", "3"}));
  EXPECT_EQ(Time::Scale(), 0);

  Press(*stats.closeBtn);
  Wait(0.6);
  EXPECT_EQ(Time::Scale(), 1);
  // Changed between two openings, to show that the board reads its numbers afresh each time.
  PrefsManager::currentEnergy = 50;
  LookAt(*Game().StatsInteractable);
  TapAction();
  EXPECT_EQ(stats.currentEnergy->Text(), "50");
  EXPECT_THAT(DesignEvents(), IsSupersetOf({"Stats_Opened", "Stats_Closed"}));
}

}  // namespace
}  // namespace quillory
