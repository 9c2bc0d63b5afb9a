/*
 * Drives the hint slots through events and through direct calls, then samples visibility, scale,
 * text and colour at chosen moments. The regular slot is shared by plain, red and furniture hints,
 * so most cases check how a newer call deals with what an older one left running.
 */
#include "core/hints/Hint.h"
#include "core/hints/HintCanvas.h"
#include "core/panels/UICanvas.h"
#include "core/panels/UICanvases.h"
#include "core/registry/EventManager.h"
#include "engine/text/Label.h"
#include "support/GameTest.h"

namespace quillory {
namespace {

class HintCanvasTest : public GameTest {
 protected:
  static bool Shows(const Hint& hint) { return hint.hintCanvasGO->IsActive(); }
  static float ScaleOf(const Hint& hint) { return hint.uiCanvas->scalingPanel->transform.LocalScale().x; }

  // Declared before regular, which is initialised through it.
  HintCanvas& hints = *Game().UICanvases->hintCanvas;
  const Hint& regular = *hints.regularHint;
};

TEST_F(HintCanvasTest, EachSlotHearsItsEventAndHidesItselfOnlyWhenAskedEvenWhilePaused) {
  Time::SetScale(0);
  EventManager::ShowRegularHint("Bed", false, true);
  EventManager::ShowTopHint("No cash", true, false);
  EventManager::OnShowWarningHint.Raise("Morning", false, false);
  // The waits add up: full size at 2.3 s, still shown at 2.75 s, gone by 2.85 s.
  Wait(2.3);
  EXPECT_EQ(ScaleOf(regular), 1);
  EXPECT_EQ(hints.topHint->hintText->color, hints.redTextColor);
  EXPECT_EQ(hints.warningHint->hintText->Text(), "Morning");
  Wait(0.45);
  EXPECT_TRUE(Shows(regular));
  Wait(0.1);
  EXPECT_FALSE(Shows(regular));
  EXPECT_TRUE(Shows(*hints.topHint));
}

TEST_F(HintCanvasTest, TheLastCallWins) {
  hints.ShowRegularHint("First", false, true);
  Wait(2.6);
  hints.ShowRedHint("Second");
  // Runs well past the moment when "First" would have hidden itself, so its pending hide must not
  // take "Second" down.
  Wait(4);
  EXPECT_TRUE(Shows(regular));

  hints.HideHint();
  Wait(0.2);
  EXPECT_FALSE(Shows(regular));
  EXPECT_EQ(regular.hintText->color, hints.normalTextColor);

  hints.HideHint();
  hints.ShowRegularHint("Third", false, false);
  Wait(1);
  EXPECT_TRUE(Shows(regular));
  EXPECT_EQ(ScaleOf(regular), 1);
}

TEST_F(HintCanvasTest, TheFurnitureHintWaitsForGameTimeAndPopsOnceForAPiece) {
  Time::SetScale(0);
  hints.ShowHintFurniturePick("Hold", Owner());
  // Unlike the other hints, this one makes no progress while the time scale is 0.
  Wait(1);
  EXPECT_FALSE(Shows(regular));
  Time::SetScale(1);
  Wait(1);
  EXPECT_TRUE(Shows(regular));

  hints.ShowHintFurniturePick("Hold on", Owner());
  Wait(0.15);
  EXPECT_EQ(regular.hintText->Text(), "Hold on");
  // Full scale after only 0.15 s shows that new text does not restart the pop.
  EXPECT_EQ(ScaleOf(regular), 1);

  hints.HideHintFurniturePick();
  Wait(0.3);
  EXPECT_FALSE(Shows(regular));
  hints.ShowHintFurniturePick("Hold", Owner());
  Wait(1);
  EXPECT_TRUE(Shows(regular));
  Wait(2);
  EXPECT_FALSE(Shows(regular));
}

}  // namespace
}  // namespace quillory
