/*
 * Opens and closes panels through the running game's canvases and checks the panel's scale, its
 * activity and the parts of the HUD around it. Many of the tests follow the timing of the pop,
 * which takes about half a second each way: the HUD goes as soon as a panel opens and returns only
 * when the closing pop has ended. Others interrupt a pop halfway to see which request wins. The
 * remaining ones cover full-screen moments, vibration and the boss item's icon.
 */
#include "art/ui/Icons.h"
#include "core/hints/Hint.h"
#include "core/hints/HintCanvas.h"
#include "core/interaction/GameplayCanvas.h"
#include "core/interaction/InteractionManager.h"
#include "core/panels/UICanvases.h"
#include "core/player/FPCCanvas.h"
#include "core/prefs/PrefsManager.h"
#include "engine/platform/Haptics.h"
#include "scenes/PanelWiring.h"
#include "support/GameTest.h"

namespace quillory {
namespace {

using testing::ElementsAre;

class UICanvasesTest : public GameTest {
 protected:
  UICanvas& NewPanel() {
    const Panel panel = AddPanel(Root(), "Panel", "Title");
    AddCloseButton(panel);
    return MakeUICanvas(panel);
  }

  // The flags after the panel say whether it opens, whether it hides the HUD and whether it is a
  // store.
  void Open(UICanvas& panel) { canvases.NewCanvasState(panel, true, true, false); }
  void Close(UICanvas& panel) { canvases.NewCanvasState(panel, false, true, false); }
  static float ScaleOf(const UICanvas& panel) { return panel.scalingPanel->transform.LocalScale().x; }

  // The six parts must agree with each other. The money bar is checked apart, because a store
  // hides the HUD but leaves the money in view.
  void ExpectHud(bool shown, bool moneyShown) {
    EXPECT_THAT((std::array{canvases.gameplayCanvas->object.IsActive(), canvases.fpcCanvas->object.IsActive(),
                            canvases.indCanvas->IsEnabled(), canvases.objCanvas->IsEnabled(),
                            canvases.guardCanvas->IsEnabled(), canvases.gameplayCanvas->settingsBttn->interactable}),
                testing::Each(shown));
    EXPECT_EQ(canvases.topBarCanvas->IsActive(), moneyShown);
  }

  UICanvases& canvases = *Game().UICanvases;
  // NewPanel runs while the fixture is still being constructed, which works because it uses none
  // of the fixture's own members.
  UICanvas& panel = NewPanel();
};

TEST_F(UICanvasesTest, APanelPopsWhilePausedAndTheHudReturnsOnceItIsGone) {
  // With the time scale at 0 the pop can only advance on unscaled time.
  Time::SetScale(0);
  canvases.hintCanvas->ShowRedHint("No");
  Open(panel);
  EXPECT_EQ(ScaleOf(panel), 0);
  ExpectHud(false, false);
  Wait(0.35);
  // The pop overshoots to about 1.2 before it settles at 1.
  EXPECT_NEAR(ScaleOf(panel), 1.2f, 0.02f);
  Wait(0.15);
  EXPECT_EQ(ScaleOf(panel), 1);
  EXPECT_FALSE(canvases.hintCanvas->regularHint->hintCanvasGO->IsActive());

  Close(panel);
  // At 0.4 seconds the closing pop is still running, so the panel is active and the HUD stays
  // away.
  Wait(0.4);
  EXPECT_TRUE(panel.object.IsActive());
  ExpectHud(false, false);
  Wait(0.1);
  EXPECT_FALSE(panel.object.IsActive());
  ExpectHud(true, true);
}

TEST_F(UICanvasesTest, TheFlagsSayWhatIsHiddenAndAPanelWithoutAWindowSwitchesAtOnce) {
  // Without a scaling panel there is nothing to animate, so each change is checked straight after
  // the call, with no wait.
  panel.scalingPanel = nullptr;
  // The three cases hide everything, hide all but the money, and hide nothing.
  for (const auto& [hidesHud, isStore] : {std::pair{true, false}, {true, true}, {false, false}}) {
    canvases.NewCanvasState(panel, true, hidesHud, isStore);
    EXPECT_TRUE(panel.object.IsActive());
    ExpectHud(!hidesHud, !hidesHud || isStore);
    canvases.NewCanvasState(panel, false, hidesHud, isStore);
    EXPECT_FALSE(panel.object.IsActive());
    ExpectHud(true, true);
  }

  Open(panel);
  // The panel was opened as one that hides the HUD but is closed with that flag off, so the HUD is
  // not brought back.
  canvases.NewCanvasState(panel, false, false, false);
  ExpectHud(false, false);
}

TEST_F(UICanvasesTest, APanelOpenedDuringAClosingPopStaysOpenWithTheHudHidden) {
  // The first round reopens the panel that is closing, the second opens another one over it.
  for (UICanvas* next : {&panel, &NewPanel()}) {
    Open(panel);
    Wait(0.5);
    Close(panel);
    Wait(0.2);
    Open(*next);
    // A full second goes past the moment when the interrupted closing pop would have hidden its
    // panel and restored the HUD.
    Wait(1);
    EXPECT_EQ(panel.object.IsActive(), next == &panel);
    EXPECT_EQ(ScaleOf(*next), 1);
    ExpectHud(false, false);
    Press(*next->object.FindInChildren<Button>());
  }
}

TEST_F(UICanvasesTest, ClosingAHiddenPanelLeavesTheHudUnderAnotherAlone) {
  Open(NewPanel());
  // This panel was never opened, and the HUD is hidden on behalf of the other one.
  Close(panel);
  Wait(1);
  ExpectHud(false, false);
}

TEST_F(UICanvasesTest, APanelClosedWhileItPopsUpEndsHidden) {
  Open(panel);
  // At 0.1 seconds the opening pop is unfinished. It must not carry on and leave the panel showing
  // after the close.
  Wait(0.1);
  Close(panel);
  Wait(0.5);
  EXPECT_FALSE(panel.object.IsActive());
  ExpectHud(true, true);
}

TEST_F(UICanvasesTest, AClosingPanelTakesNoSecondPress) {
  Button& button = *panel.object.FindInChildren<Button>();
  int presses = 0;
  button.onClick.Subscribe(Owner(), [&] {
    ++presses;
    Close(panel);
  });
  Open(panel);
  Wait(0.5);
  // Finger 1 already rests on the button when Press starts the closing. Neither lifting that
  // finger nor a new tap during the pop may count, so the total stays at 1.
  FingerDown(1, button.rect.ScreenRect().Center());
  Press(button);
  FingerMove(1, button.rect.ScreenRect().Center());
  FingerUp(1);
  Tap(button.rect.ScreenRect().Center());
  EXPECT_EQ(presses, 1);
}

TEST_F(UICanvasesTest, AFullScreenMomentSwitchesTheHudAndTheRayButKeepsItsPopUps) {
  // The canvases in the list are exempt: objCanvas stays enabled while indCanvas is switched off.
  canvases.SetCanvases(false, {canvases.objCanvas});
  EXPECT_FALSE(canvases.indCanvas->IsEnabled());
  EXPECT_FALSE(Canvas::IsTouchable(canvases.fpcCanvas->object));
  EXPECT_TRUE(canvases.objCanvas->IsEnabled());
  EXPECT_FALSE(Registry().InteractionManager->castRay);

  canvases.SetCanvases(true);
  EXPECT_TRUE(Canvas::IsTouchable(canvases.fpcCanvas->object));
  EXPECT_TRUE(Registry().InteractionManager->castRay);
}

TEST_F(UICanvasesTest, ButtonsAndRefusalsVibrateOnlyWithHapticsOn) {
  std::vector<Impact> pulses;
  Haptics::Current().onPulse.Subscribe(Owner(), [&](Impact impact) { pulses.push_back(impact); });
  for (int isOn : {0, 1}) {
    PrefsManager::isHapticsOn = isOn;
    canvases.VibrateAndSoundBttn(false);
    canvases.hintCanvas->ShowRedHint("No");
  }
  // The round with haptics off adds nothing. The other adds a light pulse for the button and a
  // medium one for the refusal.
  EXPECT_THAT(pulses, ElementsAre(Impact::Light, Impact::Medium));
}

TEST_F(UICanvasesTest, TheBossItemIsGreyUntilCarriedAndThenPops) {
  const Image& icon = *Game().UICanvases->bossItemImgInv;
  canvases.CheckAllTheBossItem(true, false, Icons::DoorKey());
  EXPECT_EQ(icon.color.r, 0.5f);

  // An empty sprite leaves the earlier one in place, so the icon still shows the door key.
  canvases.CheckAllTheBossItem(true, true, {});
  EXPECT_EQ(icon.sprite, Icons::DoorKey());
  EXPECT_EQ(icon.color.r, 1);
  Wait(0.25);
  // The icon swells to twice its size at about a quarter of a second and is back at 1 by 0.55.
  EXPECT_NEAR(icon.transform.LocalScale().x, 2, 0.05f);
  Wait(0.3);
  EXPECT_EQ(icon.transform.LocalScale().x, 1);
}

}  // namespace
}  // namespace quillory
