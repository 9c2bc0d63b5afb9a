/*
 * Builds the developers' tools as a hidden panel and puts the button that opens it into the
 * settings panel. The settings panel must be complete first, because the row for that button is
 * found through its privacy button. The controls go into fields of DebugToolsCanvas, and no click
 * is bound here.
 */
#include "scenes/gameplay/panels/DebugToolsPanel.h"

#include "art/ui/Icons.h"
#include "art/ui/Panel.h"
#include "core/panels/UICanvas.h"
#include "core/settings/SettingsCanvas.h"
#include "engine/text/InputField.h"
#include "scenes/PanelWiring.h"
#include "services/debug/DebugToolsCanvas.h"

namespace quillory {

DebugToolsCanvas& BuildDebugToolsPanel(SceneObject& parent, const SettingsCanvas& settings) {
  auto& tools = parent.AddChild("DebugToolsPanel").Add<DebugToolsCanvas>();
  // Beside the links, for the panel has no height to spare.
  SceneObject& links = *settings.privacyPolicyBttn->object.Parent();
  // This button is a child of the settings panel's row, so it shows and hides with the settings
  // and not with the tools.
  tools.openBtn = AddButton(links, Icons::Help(), "Debug Tools", Role::Quiet, {260, 72}).button;

  const Panel panel = AddPanel(tools.object, "Panel", "Debug Tools", 900, Role::Neutral);
  tools.closeBtn = AddCloseButton(panel);
  SceneObject& crashes = AddRow(panel.window);
  tools.threadCrashBtn = AddButton(crashes, Icons::Warning(), "Thread Crash", Role::Danger, {400, 84}).button;
  tools.crashExitBtn = AddButton(crashes, Icons::Close(), "Sudden Exit", Role::Danger, {400, 84}).button;

  SceneObject& layers = AddRow(panel.window);
  tools.layerField = AddInputField(layers, "Layer name", 400);
  tools.layerCheckBtn = AddButton(layers, Icons::Eye(), "Check Layer", Role::Confirm, {400, 84}).button;
  tools.namesBtn = AddButton(panel.window, Icons::Speech(), "Show Name Tags", Role::Neutral, {400, 84}).button;

  Label& output = AddText(panel.window, "Pick a check.", 26);
  // A fixed box keeps the window's height the same whether a check reports one line or several.
  output.rect.Sized({820, 150});
  tools.output = output;
  tools.uiCanvas = MakeUICanvas(panel);
  return tools;
}

}  // namespace quillory
