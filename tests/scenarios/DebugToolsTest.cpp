/*
 * Checks that the debug tools stay shut by default and that a setting in the "debug" section opens
 * them from the settings panel. The tests differ in that override, which has to be in place before
 * the game starts. With the tools open, the second test tries the name tags and the layer check
 * and looks for layout faults on a narrow screen.
 */
#include "core/interaction/GameplayCanvas.h"
#include "core/panels/UICanvas.h"
#include "core/panels/UICanvases.h"
#include "core/settings/SettingsCanvas.h"
#include "engine/text/InputField.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "services/AppSettings.h"
#include "services/debug/DebugToolsCanvas.h"
#include "services/debug/NameDisplay.h"
#include "support/GameTest.h"
#include "support/LayoutFaults.h"

namespace quillory {
namespace {

using testing::HasSubstr;

class DebugToolsTest : public GameTest {
 public:
  // The override is static and would outlive the test, leaving the tools switched on for the next
  // one.
  ~DebugToolsTest() override { AppSettings::ForgetOverride(); }

  DebugToolsCanvas& Tools() { return The<DebugToolsCanvas>(); }
  void OpenSettings() {
    Press(*Game().GameplayCanvas->settingsBttn);
    Wait(0.5);
  }
};

TEST_F(DebugToolsTest, APlayerFindsNoWayToTheTools) {
  OpenSettings();
  EXPECT_FALSE(Tools().openBtn->object.IsActive());
  // Calls Open directly, past the hidden button, to show that the panel itself refuses too.
  Tools().Open();
  Wait(0.5);
  EXPECT_FALSE(Tools().uiCanvas->object.IsActive());
}

TEST_F(DebugToolsTest, WithTheSwitchOnTheSettingsLeadToTheToolsThatCheckLayersAndShowNames) {
  AppSettings::Override("debug.json", R"({"debug": {"toolsPanel": true}})");
  SetScreenSize({960, 720});  // The narrowest screen.
  OpenSettings();
  EXPECT_THAT(LayoutFaults(), testing::IsEmpty());
  Screenshot("settings-with-debug-tools");
  Press(*Tools().openBtn);
  Wait(0.5);
  EXPECT_FALSE(Game().UICanvases->settingsCanvas->uiCanvas->object.IsActive());

  Press(*Tools().namesBtn);
  for (const Ref<NameDisplay>& tag : Tools().names) EXPECT_TRUE(tag->object.IsActive());
  // An unknown name must be answered with a message; a known one, below, lists its users.
  Tools().layerField->SetText("Nowhere");
  Press(*Tools().layerCheckBtn);
  EXPECT_EQ(Tools().output->Text(), "Layer 'Nowhere' does not exist.");
  Tools().layerField->SetText("Clutter");
  Press(*Tools().layerCheckBtn);
  EXPECT_THAT(Tools().output->Text(), HasSubstr("Layer Clutter is used by: "));
  Wait(0.5);
  EXPECT_THAT(LayoutFaults(), testing::IsEmpty());
  Screenshot("debug-tools");

  Press(*Tools().closeBtn);
  Wait(0.5);
  EXPECT_FALSE(Tools().uiCanvas->object.IsActive());
  PlaceAt({-4.8f, 0, -3.2f}, 0, 4);
  Wait(0.5);
  Screenshot("debug-name-tags");
}

}  // namespace
}  // namespace quillory
