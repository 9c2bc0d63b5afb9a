#pragma once

#include <string>

#include "art/ui/Theme.h"
#include "engine/text/Label.h"
#include "engine/ui/Image.h"

// The parts of the interface that only show something. Each builder adds a centred child to `parent`: leave it to the
// parent's layout, or place it with `rect.At(...)`. Sizes are canvas units, kFill or kFit.
namespace quillory {

/// Invisible; with kFill it pushes its neighbours in a row or column apart.
SceneObject& AddBox(SceneObject& parent, std::string name, Vec2 size);
SceneObject& AddRow(SceneObject& parent, Vec2 size = {kFill, kFit}, float gap = Theme::kGap);
SceneObject& AddColumn(SceneObject& parent, Vec2 size = {kFill, kFit}, float gap = Theme::kGap);

/// Stretched to `size`.
Image& AddSkin(SceneObject& parent, std::string name, const Sprite& skin, Vec2 size);
/// Whole, in a square.
Image& AddPicture(SceneObject& parent, const Sprite& picture, float size);
/// White and outlined; as large as its text.
Label& AddHeading(SceneObject& parent, std::string_view text, float size = 34);
/// Dark, for paper; as wide as its parent, and wrapping.
Label& AddText(SceneObject& parent, std::string_view text, float size = 28);

struct Caption {
  UiRect& rect;
  Image& picture;
  Label& label;
};
/// A figure on the HUD, with its picture over the left end.
Caption AddPill(SceneObject& parent, const Sprite& picture, std::string_view text, float width = 190);
/// A hint or a message over the world; it grows with its text.
Caption AddToast(SceneObject& parent, const Sprite& picture, std::string_view text, float widthLimit = 640);
/// A prize or an item in rays of light, with its name or price along the bottom.
Caption AddCard(SceneObject& parent, const Sprite& picture, std::string_view text, Role role = Role::Neutral,
                Vec2 size = {150, 170});
/// A line of a list. Whatever is added to `rect.object` lines up at its right end.
Caption AddListRow(SceneObject& parent, const Sprite& picture, std::string_view text);

struct Bar {
  UiRect& rect;
  Image& filling;  ///< Set its `fillAmount`, and its `color` at will.
  Label& label;
};
Bar AddBar(SceneObject& parent, const Sprite& picture, Color color, Vec2 size = {260, 40});

struct Notice {
  UiRect& rect;
  Label& label;
};
/// Text over the world, on a dark plate that grows with it up to `limit`; beyond that the text shrinks.
Notice AddNotice(SceneObject& parent, float textSize, Vec2 limit);

struct Bubble {
  UiRect& rect;
  UiRect& tail;
  Label& label;
};
/// It grows with its text, and pops from its tail.
Bubble AddSpeechBubble(SceneObject& parent, std::string_view text, float widthLimit = 380);

}  // namespace quillory
