#pragma once

#include "art/ui/Widgets.h"
#include "engine/text/InputField.h"
#include "engine/ui/Button.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"

// The parts of the interface that a finger works. They are added and placed like those of Widgets.h.
namespace quillory {

struct TextButton {
  Button& button;
  Image& picture;
  Label& label;
};
TextButton AddButton(SceneObject& parent, const Sprite& picture, std::string_view text, Role role = Role::Confirm,
                     Vec2 size = {250, 84});

struct PictureButton {
  Button& button;
  Image& picture;
};
PictureButton AddRoundButton(SceneObject& parent, const Sprite& picture, Role role = Role::Neutral, float size = 84);
PictureButton AddSquareButton(SceneObject& parent, const Sprite& picture, Role role = Role::Neutral, float size = 72);

Slider& AddSlider(SceneObject& parent, float width = 280);
/// A short slider that shows off at 0 and on at 1. Fingers do not move it: whatever hears its clicks does.
Slider& AddSwitch(SceneObject& parent);
InputField& AddInputField(SceneObject& parent, std::string_view placeholder, float width = 320);
Joystick& AddJoystick(SceneObject& parent);
/// Its content is a column, or a row when it scrolls sideways.
ScrollView& AddScrollView(SceneObject& parent, Vec2 size,
                          ScrollView::Direction direction = ScrollView::Direction::Vertical);

}  // namespace quillory
