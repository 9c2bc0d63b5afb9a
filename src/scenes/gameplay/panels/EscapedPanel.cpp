/*
 * Builds the panel that closes a successful escape, with the time as its largest text. The
 * EscapedUICanvas sits on an outer object and the drawn panel is its child.
 */
#include "scenes/gameplay/panels/EscapedPanel.h"

#include "art/ui/Icons.h"
#include "art/ui/Panel.h"
#include "scenes/PanelWiring.h"

namespace quillory {

EscapedUICanvas& BuildEscapedPanel(SceneObject& parent) {
  auto& escaped = parent.AddChild("EscapedPanel").Add<EscapedUICanvas>();
  const Panel panel = AddPanel(escaped.object, "Panel", "You Escaped!", 640, Role::Reward);
  escaped.closeBtn = AddCloseButton(panel);

  AddText(panel.window, "Freedom at last! Your escape took", 30);
  SceneObject& time = AddRow(panel.window, {kFill, kFit}, 18);
  AddPicture(time, Icons::AlarmClock(), 84);
  // The zeros hold the place until the real time is written through this field.
  escaped.escapeTimeText = AddHeading(time, "00:00:00", 84);
  AddText(panel.window, "Close this to begin a new tunnel from your cell.", 26);
  escaped.uiCanvas = MakeUICanvas(panel);
  return escaped;
}

}  // namespace quillory
