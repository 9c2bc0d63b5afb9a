/*
 * Puts together a modal window from a canvas, a dimmer, a column and a ribbon. The dimmer is added
 * before the window because it darkens what lies behind its later siblings. Ribbon and close
 * button hang over the window's edge, so they opt out of its column.
 */
#include "art/ui/Panel.h"

#include "art/ui/Icons.h"
#include "art/ui/Skins.h"

namespace quillory {

Panel AddPanel(SceneObject& parent, std::string name, std::string_view title, float width, Role role) {
  auto& canvas = parent.AddChild(std::move(name)).Add<Canvas>(Panel::kOrder);
  AddDimmer(canvas.object);
  Image& window = AddSkin(canvas.object, "Window", Skins::Window(), {width, kFit});
  window.rect.SetPosition({0, -18});
  window.object.Add<Column>(Theme::kGap, Margins(40, 52, 40, 72));

  Image& ribbon = AddSkin(window.object, "Ribbon", Skins::Ribbon(role), {});
  // The default width of 680 gives a ribbon of 530; from 690 on it stays at 540.
  ribbon.rect.At(Anchor::kTop, {0, 32}, {std::min(width - 150, 540.f), 92}).IgnoreLayout();
  Label& label = AddHeading(ribbon.object, title, 44);
  label.rect.Stretch({58, 25, 58, 5});
  return {canvas, window.object, label};
}

Button& AddCloseButton(const Panel& panel) {
  Button& button = AddRoundButton(panel.window, Icons::Close(), Role::Danger, 76).button;
  button.object.name = "Close";
  button.rect.At(Anchor::kTopRight, {14, 16}, button.rect.size).IgnoreLayout();
  return button;
}

Image& AddDimmer(SceneObject& parent) {
  auto& dimmer = parent.AddChild("Dimmer").Add<Image>(Color::Hex(0x10132e, 0.62f));
  dimmer.rect.CoverScreen();
  dimmer.catchesTouches = true;
  return dimmer;
}

}  // namespace quillory
