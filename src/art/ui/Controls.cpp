/*
 * Assembles the menus' controls out of skins, pictures and behaviours. A control starts as a box
 * or a skinned plate under `parent`, gets its component, and then has the parts that the component
 * moves or fills handed to it. Sliders and switches are the same knob on a track, and round and
 * square buttons differ only in their skin. Callers get references to set values and looks
 * afterwards.
 */
#include "art/ui/Controls.h"

#include "art/ui/Skins.h"

namespace quillory {
namespace {

PictureButton AddPictureButton(SceneObject& parent, const Sprite& skin, const Sprite& picture, float size) {
  SceneObject& plate = AddSkin(parent, "Button", skin, Vec2(size)).object;
  Image& image = AddPicture(plate, picture, 0);
  // The picture is made with size 0 because these fractions of the plate set its size: 62% of the
  // button both ways, whatever `size` is.
  image.rect.Span({0.19f, 0.23f}, {0.81f, 0.85f});
  return {plate.Add<Button>(), image};
}

Slider& AddKnobOnTrack(SceneObject& parent, std::string name, Vec2 trackSize, float knobSize, Color color) {
  // The box has the full touch height, so a finger may land above or below the thinner track.
  auto& slider = AddBox(parent, std::move(name), {trackSize.x, Theme::kTouchSize}).Add<Slider>();
  AddSkin(slider.object, "Track", Skins::Track(), {kFill, trackSize.y}).rect.size.x = -8;
  SceneObject& lane = AddBox(slider.object, "Lane", {});
  // The knob's centre travels along the lane, and half a knob of margin keeps the knob inside the
  // box: on a slider 300 wide with a knob of 56 it runs from 28 to 272.
  lane.Get<UiRect>().Stretch({knobSize / 2, 0});

  Image& filling = AddSkin(lane, "Filling", Skins::Filling(), {});
  const float thickness = trackSize.y - 8;
  // The filling reaches out of the lane again, to 8 from the box's edge. The track starts at 4, so
  // a border of 4 shows at its ends, as it does above and below.
  filling.rect.Span(Anchor::kLeft, Anchor::kRight, {8 - knobSize / 2, -thickness / 2});
  filling.color = color;
  slider.SetParts(filling.rect, AddSkin(lane, "Knob", Skins::Knob(), Vec2(knobSize)).rect);
  return slider;
}

}  // namespace

TextButton AddButton(SceneObject& parent, const Sprite& picture, std::string_view text, Role role, Vec2 size) {
  SceneObject& plate = AddSkin(parent, "Button", Skins::Raised(role), size).object;
  plate.Add<Row>(6.f, Margins(20, 15, 18, 7));
  // Braces evaluate their items from left to right, which puts the picture before the heading in
  // the row.
  const TextButton made{plate.Add<Button>(), AddPicture(plate, picture, size.y * 0.6f),
                        AddHeading(plate, text, size.y * 0.43f)};
  // The label takes the width that the picture leaves.
  made.label.rect.Sized({kFill, kFill});
  return made;
}

PictureButton AddRoundButton(SceneObject& parent, const Sprite& picture, Role role, float size) {
  return AddPictureButton(parent, Skins::Disc(role), picture, size);
}

PictureButton AddSquareButton(SceneObject& parent, const Sprite& picture, Role role, float size) {
  return AddPictureButton(parent, Skins::Raised(role), picture, size);
}

Slider& AddSlider(SceneObject& parent, float width) {
  return AddKnobOnTrack(parent, "Slider", {width, 30}, 56, Theme::kGold);
}

Slider& AddSwitch(SceneObject& parent) {
  Slider& slider = AddKnobOnTrack(parent, "Switch", {124, 48}, 64, Theme::Lit(Theme::kGreen, 0.2f));
  // The switch does not answer to dragging by itself; its value has to be set from elsewhere.
  slider.interactable = false;
  return slider;
}

InputField& AddInputField(SceneObject& parent, std::string_view placeholder, float width) {
  auto& field = AddSkin(parent, "Input field", Skins::Card(), {width, Theme::kTouchSize}).object.Add<InputField>();
  field.line.padding = {20, 6, 20, 0};
  field.label.color = field.caret.color = Theme::kText;
  field.placeholder.color = Theme::kSlate;
  field.placeholder.SetText(placeholder);
  return field;
}

Joystick& AddJoystick(SceneObject& parent) {
  // The box is 260 across and the base 210, so a touch counts up to 25 outside the base on each
  // side.
  auto& joystick = AddBox(parent, "Joystick", Vec2(260)).Add<Joystick>();
  AddPicture(joystick.object, Skins::JoystickBase(), 210);
  joystick.knob = AddPicture(joystick.object, Skins::Knob(), 104).rect;
  return joystick;
}

ScrollView& AddScrollView(SceneObject& parent, Vec2 size, ScrollView::Direction direction) {
  auto& view = AddBox(parent, "Scroll view", size).Add<ScrollView>(direction);
  // Children belong in `content`, whose layout has to run the way the view scrolls.
  if (direction == ScrollView::Direction::Vertical) {
    view.content.Add<Column>(8.f);
  } else {
    view.content.Add<Row>(8.f);
  }
  return view;
}

}  // namespace quillory
