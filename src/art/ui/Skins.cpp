/*
 * Paints the widgets' surfaces and keeps them for later calls. The public functions describe a
 * picture in canvas units with y upwards and pass it to Skin, which makes the sprite on the first
 * call for a role. Figures are laid from back to front: shadow, dark side, face, then gloss. Skins
 * that stretch give a border whose corners must hold all that may not be distorted; the others
 * give an empty one.
 */
#include "art/ui/Skins.h"

#include <map>

#include "art/paint/Painter.h"

namespace quillory::Skins {
namespace {

using namespace Theme;

constexpr float kSharpness = 2;  ///< Pixels in a canvas unit.
constexpr float kLine = 3.5f;
constexpr Color kCardShade = Color::Hex(0xd9dff0);

/// Made once for each lambda and role. `border` is in canvas units: left, bottom, right, top.
template <class Paint>
Sprite Skin(Vec2 size, Vec4 border, Paint paint, Role role = Role::Neutral) {
  // Belongs to one type of `paint`, and a lambda has a type of its own. Two plain functions of one
  // signature would share the map and get each other's pictures. `size` and `border` are not part
  // of the key, so they must not vary between calls.
  static std::map<Role, Sprite> made;
  // A role not seen before gets an empty sprite here, which the next line fills. A skin whose
  // colour depends on the role must pass that role on, or the first colour made would serve for
  // all.
  Sprite& sprite = made[role];
  if (!sprite) sprite = {PaintedTexture(size, kSharpness, paint), border * kSharpness, kSharpness};
  return sprite;
}

/// `face` stands `height` above its own dark side, and is lit from the top.
void PaintRaised(Painter& p, const Figure& face, float height, Color color) {
  // The same shape, lowered. Both are outlined as one figure in the dark colour and the face is
  // painted over it, which leaves a strip `height` tall in view.
  const Figure side = face.At({0, -height});
  p.Blur(side.Grown(kLine - 1).At({0, -2.5f}), kOutline.WithAlpha(0.35f), 3);
  p.Outlined(face + side, Shadowed(color, 0.75f), kOutline, kLine);
  p.Fill(face, Ink::Down(face, Lit(color, 0.4f), Shadowed(color, 0.08f)));
  p.Rim(face, {0, 3}, kWhite.WithAlpha(0.55f));
}

// Shared by Socket and JoystickBase. The white edge is narrower than the dark one under it, so
// some dark is left to set it off against a bright background.
void PaintGlassRing(Painter& p, Vec2 middle, float radius) {
  const Figure disc = Circle(middle, radius);
  p.Fill(disc, Ink::Radial(middle, kOutline.WithAlpha(0.12f), radius, kOutline.WithAlpha(0.45f)));
  p.Fill(disc.Edge(10), kOutline.WithAlpha(0.55f));
  p.Fill(disc.Edge(4.5f), kWhite.WithAlpha(0.85f));
}

}  // namespace

Sprite Window() {
  // The borders leave a middle of 20 by 20 to stretch: 140 - 60 - 60 across and 150 - 70 - 60 up.
  return Skin({140, 150}, {60, 70, 60, 60}, [](Painter& p) {
    const Figure frame = Rectangle({6, 22}, {134, 144}, 36);
    const Figure paper = frame.Grown(-14);
    const Color steel = Color::Hex(0x4a72c9);
    p.Blur(frame.At({0, -15}), kBlack.WithAlpha(0.4f), 12);
    p.Outlined(frame + frame.At({0, -8}), Shadowed(steel, 0.6f), kOutline, 5);
    p.Fill(frame, steel);
    p.Rim(frame, {0, 4}, Lit(steel, 0.65f));
    p.Outlined(paper, Ink::Down(paper, kPaper, Color::Hex(0xffedcb)), kOutline, 3);
    p.Rim(paper, {0, 6}, Color::Hex(0xe8cfa0));
    // One circle becomes four, at x 21.5 and 118.5 and y 37.5 and 128.5, each 15.5 inside the
    // frame. They must stay within the corners, or they would stretch into ovals.
    const Figure rivets = Circle({21.5f, 37.5f}, 3).Repeated(2, {97, 0}).Repeated(2, {0, 91});
    p.Outlined(rivets.Grown(1), Color::Hex(0xdbe8ff), kOutline, 2);
  });
}

Sprite Ribbon(Role role) {
  const auto paint = [color = ColorOf(role)](Painter& p) {
    const Figure tail = Polygon({{7, 8}, {72, 8}, {72, 62}, {7, 62}, {24, 35}}).Grown(2);
    const Figure fold = Polygon({{48, 22}, {74, 22}, {74, 6}});
    // Tails and folds are drawn for the left and mirrored about x = 100, the middle of the 200
    // units. They come before the band, which covers their inner ends.
    p.Outlined(tail + tail.Mirrored(100), Shadowed(color, 0.5f), kOutline, kLine);
    p.Outlined(fold + fold.Mirrored(100), Shadowed(color, 1).Shaded(0.7f), kOutline, 2);
    const Figure band = Rectangle({44, 25}, {156, 87}, 12);
    PaintRaised(p, band, 6, color);
    p.Fill(Rectangle({50, 57}, {150, 81}, 7), kWhite.WithAlpha(0.16f));
  };
  // The side borders of 84 hold tail, fold and the band's round end, so just the middle 32 units
  // grow with the width. There is no border above or below, so another height than 92 distorts the
  // whole.
  return Skin({200, 92}, {84, 0, 84, 0}, paint, role);
}

Sprite Raised(Role role) {
  const auto paint = [color = ColorOf(role)](Painter& p) {
    PaintRaised(p, Rectangle({4, 15}, {84, 76}, 17), 7, color);
    p.Fill(Rectangle({10, 46}, {78, 70}, 10), kWhite.WithAlpha(0.2f));
    // Lies wholly in the top left corner, so it keeps its shape on a button of any size.
    p.Fill(Ellipse({17, 65}, {5.5f, 3}).Turned(35, {17, 65}), kWhite.WithAlpha(0.9f));
  };
  // The bottom border is the larger because it also holds the dark side: the face's lower curve
  // ends at 15 + 17 = 32, within the 33.
  return Skin({88, 80}, {28, 33, 28, 24}, paint, role);
}

Sprite Pill() {
  return Skin({64, 56}, Vec4(27), [](Painter& p) {
    const Figure pill = Rectangle({2, 2}, {62, 54}, 24);
    p.Fill(pill, Color::Hex(0x252a52, 0.9f));
    p.Fill(pill.Grown(-2.5f).Edge(2), kWhite.WithAlpha(0.22f));
    p.Fill(pill.Edge(3), kOutline);
  });
}

Sprite Well() {
  return Skin({56, 56}, Vec4(24), [](Painter& p) {
    const Figure well = Rectangle({1, 3}, {55, 55}, 17);
    // A white copy 2 units lower peeps out as a bright lip below the well.
    p.Fill(well.At({0, -2}), kWhite);
    p.Fill(well, Color::Hex(0xf0dcb2));
    p.Rim(well, {0, 3.5f}, Color::Hex(0xd6b985));
  });
}

Sprite Card() {
  return Skin({64, 64}, Vec4(28), [](Painter& p) {
    const Figure card = Rectangle({4, 4}, {60, 60}, 17);
    p.Outlined(card, kWhite, kOutline, kLine);
    p.Rim(card, {0, -6}, kCardShade);
  });
}

Sprite Track() {
  // The curve ends at 5 + 22.5 = 27.5, exactly the border, which leaves 1 unit of the height of 56
  // to stretch.
  return Skin({64, 56}, Vec4(27.5f), [](Painter& p) {
    const Figure track = Rectangle({5, 5}, {59, 51}, 22.5f);
    p.Outlined(track, Color::Hex(0x4a5080), kOutline, 4.5f);
    p.Rim(track, {0, 7}, Color::Hex(0x33375f));
  });
}

Sprite Filling() {
  return Skin({64, 48}, Vec4(23.5f), [](Painter& p) {
    const Figure bar = Rectangle({0.5f, 0.5f}, {63.5f, 47.5f}, 23);
    // Greys alone, so that a tint sets the hue and keeps the shading.
    p.Fill(bar, Ink::Down(bar, kWhite, kWhite.Shaded(0.86f)));
    p.Rim(bar, {0, -10}, kWhite.Shaded(0.74f));
  });
}

Sprite Disc(Role role) {
  const auto paint = [color = ColorOf(role)](Painter& p) {
    const Figure face = Circle({64, 69}, 53);
    // A heavier outline than PaintRaised draws. At the top it reaches 69 + 53 + 5.5 = 127.5, just
    // inside the picture's 128, so a larger face would be cut off.
    p.Fill((face + face.At({0, -7})).Grown(5.5f), kOutline);
    PaintRaised(p, face, 7, color);
    p.Fill(face.Grown(-6) & Ellipse({64, 104}, {70, 38}), kWhite.WithAlpha(0.2f));
    p.Fill(Arc({64, 69}, 45, 122, 146, 5), kWhite.WithAlpha(0.85f));
  };
  return Skin({128, 128}, {}, paint, role);
}

Sprite Knob() {
  return Skin({72, 72}, {}, [](Painter& p) {
    PaintRaised(p, Circle({36, 40}, 28), 5, Color::Hex(0xf0f4ff));
    const Figure dimple = Circle({36, 40}, 16);
    p.Fill(dimple, Ink::Down(dimple, Color::Hex(0xc3cde8), kWhite));
  });
}

Sprite BubbleTail() {
  return Skin({48, 36}, {}, [](Painter& p) {
    const Figure tail = Polygon({{4, 36}, {44, 36}, {21, 9}}).Grown(1);
    // The outline stops at y = 28 but the fill goes on to 32. Those 4 units can cover the line of
    // the card above, so that tail and card look like one piece; kCardShade is also the card's
    // rim.
    p.Fill(tail.Grown(kLine) & Rectangle({0, 0}, {48, 28}), kOutline);
    p.Fill(tail & Rectangle({0, 0}, {48, 32}), kCardShade);
  });
}

Sprite Socket() {
  return Skin({160, 160}, {}, [](Painter& p) { PaintGlassRing(p, Vec2(80), 72); });
}

Sprite Halo() {
  return Skin({108, 108}, {}, [](Painter& p) { p.Blur(Circle(Vec2(54), 44), Lit(kGold, 0.7f), 18); });
}

Sprite Crosshair() {
  // As large as ProgressRing, so the two share a middle when laid on each other. The ticks end 16
  // from it, within the ring's radius of 28.
  return Skin({72, 72}, {}, [](Painter& p) {
    const Vec2 middle(36);
    const Figure ticks = Stroke({{36, 47}, {36, 52}}, 3).Around(4, middle);
    p.Outlined(Circle(middle, 3) + ticks, kWhite, kOutline.WithAlpha(0.7f), 1.8f);
  });
}

Sprite ProgressRing() {
  return Skin({72, 72}, {}, [](Painter& p) { p.Outlined(Circle(Vec2(36), 28).Edge(8), kGold, kOutline, 2.5f); });
}

Sprite JoystickBase() {
  return Skin({200, 200}, {}, [](Painter& p) {
    const Vec2 middle(100);
    PaintGlassRing(p, middle, 94);
    p.Fill(Polygon({{91, 167}, {109, 167}, {100, 178}}).Grown(2).Around(4, middle), kWhite.WithAlpha(0.8f));
  });
}

Sprite Rays() {
  return Skin({160, 160}, {}, [](Painter& p) {
    const Vec2 middle(80);
    const Figure rays = Polygon({middle, {68, 160}, {92, 160}}).Around(10, middle);
    // Fades out at 79, just short of the picture's edge at 80, so the rays do not end in a hard
    // cut.
    p.Fill(rays, Ink::Radial(middle, kWhite, 79, kWhite.WithAlpha(0)));
    p.Blur(Circle(middle, 36), kWhite.WithAlpha(0.8f), 70);
  });
}

Sprite Vignette() {
  return Skin({96, 96}, {}, [](Painter& p) {
    const Vec2 middle(48);
    p.Fill(Rectangle({0, 0}, {96, 96}), Ink([middle](Vec2 point) {
             // `reach` is 1 at the middle of an edge and about 1.41 in a corner. Hence the view is
             // clear up to 0.55, about 0.59 white at the middle of an edge and fully white in the
             // corners.
             const float reach = Length((point - middle) / 48.f);
             return kWhite.WithAlpha(SmoothStep(0.55f, 1.35f, reach));
           }));
  });
}

}  // namespace quillory::Skins
