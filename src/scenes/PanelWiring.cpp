/*
 * Finishes panels and buttons that are already built; a button added after the call gets no press
 * animation from it.
 */
#include "scenes/PanelWiring.h"

#include "core/widgets/ButtonPressAnim.h"

namespace quillory {

UICanvas& MakeUICanvas(const Panel& panel) {
  SceneObject& top = panel.canvas.object;
  top.SetActive(false);
  AnimateButtons(top);
  auto& uiCanvas = top.Add<UICanvas>();
  uiCanvas.scalingPanel = panel.window;
  return uiCanvas;
}

void AnimateButtons(SceneObject& object) {
  for (Button* button : object.FindAllInChildren<Button>()) {
    // Looked up first, so a call on a parent after one on its child adds no second animation to
    // the same button.
    if (!button->object.Find<ButtonPressAnim>()) button->object.Add<ButtonPressAnim>();
  }
}

}  // namespace quillory
