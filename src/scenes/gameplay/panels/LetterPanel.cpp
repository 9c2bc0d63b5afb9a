/*
 * Builds the panel for reading a letter, with a picture of a page beside the text. The outer
 * object carries the LetterUICanvas and the panel hangs below it.
 */
#include "scenes/gameplay/panels/LetterPanel.h"

#include "art/ui/Icons.h"
#include "art/ui/Panel.h"
#include "scenes/PanelWiring.h"

namespace quillory {

LetterUICanvas& BuildLetterPanel(SceneObject& parent) {
  auto& letter = parent.AddChild("LetterPanel").Add<LetterUICanvas>();
  const Panel panel = AddPanel(letter.object, "Panel", "A Letter for You", 860, Role::Neutral);
  letter.closeBtn = AddCloseButton(panel);
  SceneObject& page = AddRow(panel.window, {kFill, kFit}, 20);
  AddPicture(page, Icons::Document(), 110);
  // Empty until a letter's text is written through this field.
  letter.letterInstText = AddText(page, "", 27);
  letter.letterInstText->style.align = TextAlign::Left;
  letter.uiCanvas = MakeUICanvas(panel);
  return letter;
}

}  // namespace quillory
