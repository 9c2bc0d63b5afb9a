/*
 * Checks that the parts of the HUD do not collide, once on the running game and once on the layout
 * numbers alone. ShowEverything turns on parts that seldom show together and fills them with long
 * texts, after which LayoutFaults judges the result at each width. The last test needs no game: it
 * works out the rectangle of each place and compares them in pairs. Both go through the widths in
 * kWidths.
 */
#include "art/ui/Icons.h"
#include "core/hints/HintCanvas.h"
#include "core/hints/SSTools.h"
#include "core/interaction/GameplayCanvas.h"
#include "core/panels/UICanvases.h"
#include "core/prefs/PrefsManager.h"
#include "engine/text/Label.h"
#include "prison/guard/GuardTimerUICanvas.h"
#include "prison/lunch/LunchTimerUICanvas.h"
#include "prison/tutorial/ObjectiveController.h"
#include "scenes/gameplay/hud/HudLayout.h"
#include "support/GameTest.h"
#include "support/LayoutFaults.h"

namespace quillory {
namespace {

using HudLookTest = GameTest;
using testing::IsEmpty;

// At a height of 720 these are the shapes 4:3, 16:9 and 21:9, from narrow to wide.
constexpr std::array kWidths{960, 1280, 1680};

/// With texts as long as play makes them.
void ShowEverything(const UICanvases& hud) {
  PrefsManager::playerCash = 12345.5f;
  PrefsManager::currency = 12000;
  // A separate change after the assignment, so that a loss of 250 shows beside the final sum of
  // 11750.
  PrefsManager::currency -= 250;
  hud.timeDisplayText->SetText("10:48 PM");
  hud.dayDisplayText->SetText("128");
  hud.backpackStatsIndicator->SetText("18 / 20");
  hud.energyFiller->fillAmount = 0.7f;
  hud.heightLevelTMP->SetText("28.45");
  hud.indetifierTMP->SetText("Golden Pocket Watch ( <color=yellow>25</color> <sprite=0> )");
  // These do not show at the start of a game, so they are turned on by hand to take up their
  // places.
  for (SceneObject* hidden : {hud.digDepthPanel.Get(), hud.mainObj.Get(), hud.sleepBtn.Get(), &hud.climbBtn->object}) {
    hidden->SetActive(true);
  }
  hud.CheckAllTheBossItem(true, false, Icons::DoorKey());
  hud.guardTimerUICanvas->guardTimerPanel->SetActive(true);
  hud.guardTimerUICanvas->guardReturnTimeText->SetText("12:59");
  hud.lunchTimerUICanvas->lunchTimerPanel->SetActive(true);
  hud.lunchTimerUICanvas->lunchTimerText->SetText("00:41");
  hud.gameplayCanvas->crosshairFillImage->fillAmount = 0.7f;
  hud.gameplayCanvas->ActivateActionBttn(false, false, false);
  hud.hintCanvas->ShowRegularHint("Put your items on the table and the guard will buy them", false, false);
  hud.hintCanvas->ShowTopHint("Leave your cell to get the lunch!", false, false);
  hud.hintCanvas->ShowWarningHint("Not Enough Cash!", true, false);
  SSTools::ShowMessage("No video is ready yet", SSTools::Position::bottom, SSTools::Time::oneSecond);
}

TEST_F(HudLookTest, EverythingShowsAtOnceOnEveryScreenShape) {
  Wait(0.1);
  Screenshot("hud-first-morning");
  // Game time is stopped before the texts are set, so that the running clock does not replace
  // them. The typing of the objective still goes on during the later wait.
  Time::SetScale(0);
  Frames();
  ShowEverything(*Game().UICanvases);
  const ObjectiveController& chain = *Game().ObjectiveController;
  chain.ObjectivePanel->SetActive(true);
  chain.objectiveTxt->SetText("Put your items on the sale table : \n18 / 20");
  Wait(2.5);  // Typed in full.
  for (int width : kWidths) {
    SetScreenSize({width, 720});
    Frames();
    Screenshot(fmt::format("hud-{}", width));
    EXPECT_THAT(LayoutFaults(), IsEmpty()) << width;
  }
}

TEST_F(HudLookTest, HintsShowAboveAPanel) {
  Press(*Game().GameplayCanvas->settingsBttn);
  HintCanvas& hints = *Game().UICanvases->hintCanvas;
  hints.ShowTopHint("Not Enough Cash!", true, false);
  hints.ShowRegularHint("Inventory Full!", false, false);
  Wait(0.5);
  Screenshot("hud-hints-over-panel");
  // The last showing canvas is the topmost, here the settings panel. The hints have to be inside
  // it, since on the HUD's own canvas they would lie beneath the panel.
  EXPECT_TRUE(hints.object.IsWithin(Canvas::Showing().back()->object));
  EXPECT_THAT(LayoutFaults(), IsEmpty());
}

TEST(HudLayoutTest, NoTwoPlacesOverlap) {
  using namespace HudLayout;
  // A new place in HudLayout is compared only if it is added here. Failure messages give positions
  // in this list, counted from zero.
  const std::array places{kEnergy,
                          kBackpack,
                          kTissues,
                          kCash,
                          kSettings,
                          kClock,
                          kObjectiveStrip,
                          kBossItem,
                          kDepthGauge,
                          kJoystick,
                          kGuardCountdown,
                          kAddTimeButton,
                          kAddTimePrice,
                          kLunchCountdown,
                          kConsumables[0],
                          kConsumables[1],
                          kConsumables[2],
                          kSleepButton,
                          kClimbButton,
                          kActionButton,
                          kTopHint,
                          kWarningHint,
                          kCrosshair,
                          kItemName,
                          kRegularHint,
                          kBanner,
                          kPlaceDecorButton,
                          kRotateLeftButton,
                          kRotateRightButton,
                          kCancelDecorButton,
                          kSellDecorButton};
  for (int width : kWidths) {
    const auto area = [screen = Vec2(width, Canvas::kHeight)](const Place& place) {
      // The anchor is a share of the space left over beside the place, so 0 and 1 put it flush
      // with opposite edges. On a 1280 by 720 screen, a size of 100 by 50 with anchor (1, 0) and
      // offset (-10, 10) gives the corner (1170, 10) and ends at (1270, 60).
      const Vec2 corner = (screen - place.size) * place.anchor + place.offset;
      return Rect{corner, corner + place.size};
    };
    for (size_t a = 0; a < places.size(); ++a) {
      // Stopping below a takes each pair once and never compares a place with itself.
      for (size_t b = 0; b < a; ++b) {
        EXPECT_TRUE(area(places[a]).Intersection(area(places[b])).IsEmpty()) << a << " and " << b << " at " << width;
      }
    }
  }
}

}  // namespace
}  // namespace quillory
