/*
 * Builds the display-only widgets out of a few nested builders: AddBox makes the child, AddSkin
 * and AddLabel put an image or a text on it, and the larger widgets combine those on a plate. Each
 * returns references into the scene tree, so a caller can change the text, picture or size later.
 * Children are added from back to front, and in a row from left to right, so the order of the
 * calls is part of the look.
 */
#include "art/ui/Widgets.h"

#include "art/ui/Skins.h"
#include "engine/ui/Layout.h"

namespace quillory {
namespace {

Label& AddLabel(SceneObject& parent, std::string_view text, TextStyle style, Vec2 size) {
  auto& label = AddBox(parent, "Label", size).Add<Label>();
  label.style = std::move(style);
  label.SetText(text);
  return label;
}

/// A picture that hangs over the left end of `plate`, and a line of text in the rest of it.
Caption AddBadgeAndText(Image& plate, const Sprite& picture, std::string_view text, float textSize) {
  // The badge is 64 wide and starts at -14, so it ends at 50, where the text begins. On a pill 52
  // high it sticks out 7 above and 5 below.
  constexpr float kBadgeSize = 64;
  Image& badge = AddPicture(plate.object, picture, kBadgeSize);
  badge.rect.At(Anchor::kLeft, {-14, 1}, Vec2(kBadgeSize));
  // Without a picture the badge is still made, only disabled, so that Caption::picture refers to a
  // real image; the text then starts at 14.
  badge.SetEnabled(bool(picture));
  Label& label = AddHeading(plate.object, text, textSize);
  label.rect.Stretch({picture ? 50.f : 14.f, 0, 14, 0});
  return {plate.rect, badge, label};
}

}  // namespace

SceneObject& AddBox(SceneObject& parent, std::string name, Vec2 size) {
  return UiRect::Of(parent.AddChild(std::move(name))).Sized(size).object;
}

SceneObject& AddRow(SceneObject& parent, Vec2 size, float gap) {
  return AddBox(parent, "Row", size).Add<Row>(gap).object;
}

SceneObject& AddColumn(SceneObject& parent, Vec2 size, float gap) {
  return AddBox(parent, "Column", size).Add<Column>(gap).object;
}

Image& AddSkin(SceneObject& parent, std::string name, const Sprite& skin, Vec2 size) {
  return AddBox(parent, std::move(name), size).Add<Image>(skin);
}

Image& AddPicture(SceneObject& parent, const Sprite& picture, float size) {
  Image& image = AddSkin(parent, "Picture", picture, Vec2(size));
  image.keepsAspect = true;
  return image;
}

Label& AddHeading(SceneObject& parent, std::string_view text, float size) {
  return AddLabel(parent, text, Theme::Heading(size), {kFit, kFit});
}

Label& AddText(SceneObject& parent, std::string_view text, float size) {
  Label& label = AddLabel(parent, text, Theme::Body(size), {kFill, kFit});
  label.color = Theme::kText;
  return label;
}

Caption AddPill(SceneObject& parent, const Sprite& picture, std::string_view text, float width) {
  return AddBadgeAndText(AddSkin(parent, "Pill", Skins::Pill(), {width, 52}), picture, text, 32);
}

Caption AddToast(SceneObject& parent, const Sprite& picture, std::string_view text, float widthLimit) {
  Image& plate = AddSkin(parent, "Toast", Skins::Pill(), {kFit, kFit});
  plate.object.Add<Row>(10.f, Margins(16, 12, 26, 10));
  // Braces evaluate from left to right, which puts the picture before the text in the row;
  // function arguments would not promise that order.
  const Caption toast{plate.rect, AddPicture(plate.object, picture, 52), AddHeading(plate.object, text, 28)};
  // 104 is what the text can't use: 16 and 26 of padding, 52 of picture and 10 of gap. A limit of
  // 640 leaves it 536.
  toast.label.rect.Limit({}, {widthLimit - 104, kInfinity});
  return toast;
}

Caption AddCard(SceneObject& parent, const Sprite& picture, std::string_view text, Role role, Vec2 size) {
  constexpr float kTextHeight = 40;
  Image& plate = AddSkin(parent, "Card", Skins::Card(), size);
  plate.color = Theme::Lit(Theme::ColorOf(role), 0.35f);
  const Margins aboveText(8, kTextHeight, 8, 8);
  // The rays are added before the picture to lie behind it. Both have size 0 here because Stretch
  // sets their real bounds.
  Image& rays = AddPicture(plate.object, Skins::Rays(), 0);
  rays.rect.Stretch(aboveText);
  const Caption card{plate.rect, AddPicture(plate.object, picture, 0), AddHeading(plate.object, text, 26)};
  card.picture.rect.Stretch({12, kTextHeight + 6, 12, 12});
  // Tied to the bottom edge alone: the negative top margin puts the text's upper side 49 above
  // that edge, so it is 40 high from 9 up.
  card.label.rect.Span({0, 0}, {1, 0}, {10, 9, 10, -kTextHeight - 9});
  return card;
}

Caption AddListRow(SceneObject& parent, const Sprite& picture, std::string_view text) {
  Image& plate = AddSkin(parent, "List row", Skins::Well(), {kFill, 80});
  plate.object.Add<Row>(Theme::kGap, Margins(14, 4));
  const Caption row{plate.rect, AddPicture(plate.object, picture, 58), AddText(plate.object, text, 30)};
  // Filling the rest of the row is what pushes later children to the right end.
  row.label.rect.Sized({kFill, kFill});
  row.label.style.align = TextAlign::Left;
  return row;
}

Bar AddBar(SceneObject& parent, const Sprite& picture, Color color, Vec2 size) {
  Image& track = AddSkin(parent, "Bar", Skins::Track(), size);
  Image& filling = AddSkin(track.object, "Filling", Skins::Filling(), {});
  // With a picture the filling starts at 20, still beneath the badge that ends at 50, so its left
  // end stays hidden.
  filling.rect.Stretch({picture ? 20.f : 4.f, 4, 4, 4});
  filling.color = color;
  return {track.rect, filling, AddBadgeAndText(track, picture, "", 25).label};
}

Notice AddNotice(SceneObject& parent, float textSize, Vec2 limit) {
  const Margins padding(22, 8);
  Image& plate = AddSkin(parent, "Notice", Skins::Pill(), {kFit, kFit});
  plate.object.Add<Column>(0.f, padding);
  Label& label = AddHeading(plate.object, "", textSize);
  // The limit is for the whole plate, so the padding, 44 by 16, comes off it. The least height of
  // 36 keeps an empty notice 52 high.
  label.rect.Limit({0, 36}, limit - padding.Total());
  return {plate.rect, label};
}

Bubble AddSpeechBubble(SceneObject& parent, std::string_view text, float widthLimit) {
  Image& plate = AddSkin(parent, "Bubble", Skins::Card(), {kFit, kFit});
  // The pivot at the bottom makes the bubble grow upwards while its tail stays put.
  plate.rect.Pivot(Anchor::kBottom).Limit({100, 68}, {widthLimit, kInfinity});
  plate.object.Add<Column>(0.f, Margins(22, 20, 22, 16));
  UiRect& tail = AddSkin(plate.object, "Tail", Skins::BubbleTail(), {}).rect;
  // The tail hangs 24 below the plate and overlaps it by 12. Out of the layout, it takes no room
  // in the column and isn't moved by it.
  tail.At(Anchor::kBottom, {0, -24}, {48, 36}).IgnoreLayout();
  return {plate.rect, tail, AddText(plate.object, text)};
}

}  // namespace quillory
