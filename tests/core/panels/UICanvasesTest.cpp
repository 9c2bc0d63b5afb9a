#include "core/panels/UICanvases.h"

#include "art/ui/Icons.h"
#include "core/hints/Hint.h"
#include "core/hints/HintCanvas.h"
#include "core/interaction/GameplayCanvas.h"
#include "core/player/FPCCanvas.h"
#include "core/prefs/PrefsManager.h"
#include "engine/platform/Haptics.h"
#include "scenes/PanelWiring.h"
#include "support/HudTest.h"

namespace quillory {
namespace {

using testing::ElementsAre;

class UICanvasesTest : public HudTest {
 protected:
  UICanvas& NewPanel() {
    const Panel panel = AddPanel(Root(), "Panel", "Title");
    AddCloseButton(panel);
    return MakeUICanvas(panel);
  }

  static void Open(UICanvas& panel) { Canvases().NewCanvasState(panel, true, true, false); }
  static void Close(UICanvas& panel) { Canvases().NewCanvasState(panel, false, true, false); }
  static float ScaleOf(const UICanvas& panel) { return panel.scalingPanel->transform.LocalScale().x; }

  static void ExpectHud(bool shown, bool moneyShown) {
    const UICanvases& c = Canvases();
    EXPECT_THAT((std::array{c.gameplayCanvas->object.IsActive(), c.fpcCanvas->object.IsActive(),
                            c.indCanvas->IsEnabled(), c.objCanvas->IsEnabled(), c.guardCanvas->IsEnabled(),
                            c.gameplayCanvas->settingsBttn->interactable}),
                testing::Each(shown));
    EXPECT_EQ(c.topBarCanvas->IsActive(), moneyShown);
  }

  UICanvas& panel = NewPanel();
};

TEST_F(UICanvasesTest, APanelPopsWhilePausedAndTheHudReturnsOnceItIsGone) {
  Time::SetScale(0);
  Canvases().hintCanvas->ShowRedHint("No");
  Open(panel);
  EXPECT_EQ(ScaleOf(panel), 0);
  ExpectHud(false, false);
  Wait(0.35);
  EXPECT_NEAR(ScaleOf(panel), 1.2f, 0.02f);
  Wait(0.15);
  EXPECT_EQ(ScaleOf(panel), 1);
  EXPECT_FALSE(Canvases().hintCanvas->regularHint->hintCanvasGO->IsActive());

  Close(panel);
  Wait(0.4);
  EXPECT_TRUE(panel.object.IsActive());
  ExpectHud(false, false);
  Wait(0.1);
  EXPECT_FALSE(panel.object.IsActive());
  ExpectHud(true, true);
}

TEST_F(UICanvasesTest, TheFlagsSayWhatIsHiddenAndAPanelWithoutAWindowSwitchesAtOnce) {
  panel.scalingPanel = nullptr;
  for (const auto& [hidesHud, isStore] : {std::pair{true, false}, {true, true}, {false, false}}) {
    Canvases().NewCanvasState(panel, true, hidesHud, isStore);
    EXPECT_TRUE(panel.object.IsActive());
    ExpectHud(!hidesHud, !hidesHud || isStore);
    Canvases().NewCanvasState(panel, false, hidesHud, isStore);
    EXPECT_FALSE(panel.object.IsActive());
    ExpectHud(true, true);
  }

  Open(panel);
  Canvases().NewCanvasState(panel, false, false, false);
  ExpectHud(false, false);
}

TEST_F(UICanvasesTest, APanelOpenedDuringAClosingPopStaysOpenWithTheHudHidden) {
  for (UICanvas* next : {&panel, &NewPanel()}) {
    Open(panel);
    Wait(0.5);
    Close(panel);
    Wait(0.2);
    Open(*next);
    Wait(1);
    EXPECT_EQ(panel.object.IsActive(), next == &panel);
    EXPECT_EQ(ScaleOf(*next), 1);
    ExpectHud(false, false);
    Press(*next->object.FindInChildren<Button>());
  }
}

TEST_F(UICanvasesTest, ClosingAHiddenPanelLeavesTheHudUnderAnotherAlone) {
  Open(NewPanel());
  Close(panel);
  Wait(1);
  ExpectHud(false, false);
}

TEST_F(UICanvasesTest, APanelClosedWhileItPopsUpEndsHidden) {
  Open(panel);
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
  FingerDown(1, button.rect.ScreenRect().Center());
  Press(button);
  FingerMove(1, button.rect.ScreenRect().Center());
  FingerUp(1);
  Tap(button.rect.ScreenRect().Center());
  EXPECT_EQ(presses, 1);
}

TEST_F(UICanvasesTest, AFullScreenMomentSwitchesTheHudAndTheRayButKeepsItsPopUps) {
  Canvases().SetCanvases(false, {Canvases().objCanvas});
  EXPECT_FALSE(Canvases().indCanvas->IsEnabled());
  EXPECT_FALSE(Canvas::IsTouchable(Canvases().fpcCanvas->object));
  EXPECT_TRUE(Canvases().objCanvas->IsEnabled());
  EXPECT_FALSE(Registry().InteractionManager->castRay);

  Canvases().SetCanvases(true);
  EXPECT_TRUE(Canvas::IsTouchable(Canvases().fpcCanvas->object));
  EXPECT_TRUE(Registry().InteractionManager->castRay);
}

TEST_F(UICanvasesTest, ButtonsAndRefusalsVibrateOnlyWithHapticsOn) {
  std::vector<Impact> pulses;
  Haptics::Current().onPulse.Subscribe(Owner(), [&](Impact impact) { pulses.push_back(impact); });
  for (int isOn : {0, 1}) {
    PrefsManager::isHapticsOn = isOn;
    Canvases().VibrateAndSoundBttn(false);
    Canvases().hintCanvas->ShowRedHint("No");
  }
  EXPECT_THAT(pulses, ElementsAre(Impact::Light, Impact::Medium));
}

TEST_F(UICanvasesTest, TheBossItemIsGreyUntilCarriedAndThenPops) {
  const Image& icon = *Canvases().bossItemImgInv;
  Canvases().CheckAllTheBossItem(true, false, Icons::DoorKey());
  EXPECT_EQ(icon.color.r, 0.5f);

  Canvases().CheckAllTheBossItem(true, true, {});
  EXPECT_EQ(icon.sprite, Icons::DoorKey());
  EXPECT_EQ(icon.color.r, 1);
  Wait(0.25);
  EXPECT_NEAR(icon.transform.LocalScale().x, 2, 0.05f);
  Wait(0.3);
  EXPECT_EQ(icon.transform.LocalScale().x, 1);
}

}  // namespace
}  // namespace quillory
