/*
 * Paints playing cards into bitmaps and hands them out as shared textures. CardSides keeps one
 * texture per card and gives it a function that paints later: PaintFace lays down paper and corner
 * indices, then an ace, a court figure or pips, and the result is joined with the back from
 * CardBack. Painter works in millimetres with y upwards, while PaintText and the bitmaps count
 * pixels, so coordinates are scaled by kCardPixelsPerMillimetre between them. Later strokes cover
 * earlier ones, which makes the order of painting part of the picture. Only the table of textures
 * is guarded by a lock.
 */
#include "art/cards/CardFaces.h"

#include <array>
#include <cmath>
#include <mutex>
#include <stdexcept>
#include <string>

#include "art/Palette.h"
#include "art/paint/Painter.h"
#include "engine/text/TextBitmap.h"

namespace quillory {
namespace {

using namespace Palette;

// (31.5, 44), the point round which the lower half of a card repeats the upper one.
constexpr Vec2 kMiddle = kCardFaceSize / 2.f;
constexpr float kLine = 0.45f;  ///< The ink outline of the drawn figures.
/// The corner index: the rank over a small pip, in the top left and again upside down in the bottom right.
constexpr Rect kIndex{{0.5f, 60}, {12.5f, 87.5f}};

const Color kPaper = Lerp(kPorcelain, kCream, 0.3f);
const Color kCardRed = kRed.Shaded(0.92f);
const Color kSkin = Lerp(kCream, kPine, 0.45f);

Color InkOf(CardSuit suit) { return IsRed(suit) ? kCardRed : kInk; }

/// About `size` high and wide, centred on `at`.
Figure Pip(CardSuit suit, Vec2 at, float size, bool upsideDown = false) {
  // The suits are drawn in a square from -0.5 to 0.5 with y upwards, and this maps them onto the
  // card: for a size of 6.8 at (6.5, 66.3), p(0, 0.5) is (6.5, 69.7).
  const auto p = [&](float x, float y) { return at + Vec2(x, y) * size; };
  // Takes its own centre and scale because the spade reuses it at another place and size. Two
  // circles make the lobes, and the polygon fills the space between them and runs down to the
  // point.
  const auto heart = [&](Vec2 center, float scale) {
    const auto q = [&](float x, float y) { return center + Vec2(x, y) * scale; };
    return Circle(q(-0.235f, 0.13f), 0.27f * scale) + Circle(q(0.235f, 0.13f), 0.27f * scale) +
           Polygon({q(-0.495f, 0.05f), q(0, -0.5f), q(0.495f, 0.05f), q(0, 0.25f)});
  };
  Figure figure;
  switch (suit) {
    case CardSuit::Hearts:
      figure = heart(at, size);
      break;
    case CardSuit::Diamonds:
      figure = Polygon({p(0, 0.5f), p(0.36f, 0), p(0, -0.5f), p(-0.36f, 0)});
      break;
    case CardSuit::Spades:
      // A smaller heart turned over about its own centre, which lies a little above the middle to
      // leave room for the stem.
      figure = heart(p(0, 0.1f), 0.84f * size).Turned(180, p(0, 0.1f)) +
               Polygon({p(-0.05f, -0.05f), p(0.05f, -0.05f), p(0.2f, -0.5f), p(-0.2f, -0.5f)});
      break;
    case CardSuit::Clubs:
      // The small fourth circle fills the hole between the three leaves.
      figure = Circle(p(0, 0.25f), 0.21f * size) + Circle(p(-0.24f, -0.07f), 0.21f * size) +
               Circle(p(0.24f, -0.07f), 0.21f * size) + Circle(p(0, 0.03f), 0.13f * size) +
               Polygon({p(-0.04f, 0), p(0.04f, 0), p(0.18f, -0.5f), p(-0.18f, -0.5f)});
      break;
  }
  // Turned about its own centre, so the pip stays in its place.
  return upsideDown ? figure.Turned(180, at) : figure;
}

std::string RankText(int rank) {
  switch (rank) {
    // The ace may come in as 1 or as kAce, and both must look the same, since CardSides stores
    // them as one card.
    case 1:
    case kAce:
      return "A";
    case kJack:
      return "J";
    case kQueen:
      return "Q";
    case kKing:
      return "K";
    default:
      return std::to_string(rank);
  }
}

/// The index of the top left corner, and the same upside down in the bottom right.
void PaintIndices(Bitmap& bitmap, int rank, CardSuit suit) {
  Painter painter(bitmap, kCardPixelsPerMillimetre);
  painter.Fill(Pip(suit, {6.5f, 66.3f}, 6.8f), InkOf(suit));
  const float px = kCardPixelsPerMillimetre;
  const std::string text = RankText(rank);
  // Only "10" has two characters; it is set smaller to fit the same width.
  const float size = text.size() > 1 ? 11.5f : 13.5f;
  // This call takes pixels, unlike the painter above, so each length is multiplied by px. The
  // outline has the colour of the fill and so just thickens the strokes.
  PaintText(bitmap, text, Rect{{0.3f * px, 71.5f * px}, {12.7f * px, 86.5f * px}}, InkOf(suit),
            {.size = size * px,
             .minSize = 8 * px,
             .wraps = false,
             .isLiteral = true,
             .outlineWidth = 0.05f,
             .outlineColor = InkOf(suit)});
  // Copies the finished corner pixel by pixel through the middle of the card: on 252 x 352 pixels,
  // (2, 240) goes to (249, 111). Source and target don't overlap, so it can be done in place. The
  // block is copied with its paper and replaces what is in the target, so the indices have to be
  // painted before the rest of the face.
  const Int2 low(glm::floor(kIndex.min * px));
  const Int2 high(glm::ceil(kIndex.max * px));
  for (int y = low.y; y < high.y; ++y) {
    for (int x = low.x; x < high.x; ++x) bitmap.At(bitmap.width - 1 - x, bitmap.height - 1 - y) = bitmap.At(x, y);
  }
}

/// Where the pips of 2 to 10 go, as real cards have them. Those below the middle stand on their heads.
std::vector<Vec2> PipPlaces(int rank) {
  // The outer columns lie 12 mm either side of the card's middle, and the top and bottom rows 28
  // mm above and below it. Nines and tens divide that height into thirds of 18.67 mm, with side
  // rows at 72, 53.3, 34.7 and 16.
  constexpr float kLeft = 19.5f, kCentre = 31.5f, kRight = 43.5f;
  constexpr float kTop = 72, kBottom = 16, kMid = 44;
  constexpr float kThird = (kTop - kBottom) / 3;
  std::vector<Vec2> places;
  const auto sides = [&](std::initializer_list<float> rows) {
    for (const float y : rows) places.insert(places.end(), {{kLeft, y}, {kRight, y}});
  };
  const auto centre = [&](std::initializer_list<float> rows) {
    for (const float y : rows) places.push_back({kCentre, y});
  };
  switch (rank) {
    case 2:
      centre({kTop, kBottom});
      break;
    case 3:
      centre({kTop, kMid, kBottom});
      break;
    case 4:
      sides({kTop, kBottom});
      break;
    case 5:
      sides({kTop, kBottom}), centre({kMid});
      break;
    case 6:
      sides({kTop, kMid, kBottom});
      break;
    case 7:
      // The seventh pip sits halfway between the upper two rows, at 58, with no partner below.
      sides({kTop, kMid, kBottom}), centre({(kTop + kMid) / 2});
      break;
    case 8:
      sides({kTop, kMid, kBottom}), centre({(kTop + kMid) / 2, (kMid + kBottom) / 2});
      break;
    case 9:
      sides({kTop, kTop - kThird, kBottom + kThird, kBottom}), centre({kMid});
      break;
    case 10:
      sides({kTop, kTop - kThird, kBottom + kThird, kBottom});
      // The centre pips lie midway between the outer pairs of rows, at 62.7 and 25.3.
      centre({kTop - kThird / 2, kBottom + kThird / 2});
      break;
    // Other ranks have no places, so PaintPips would paint nothing for them.
    default:
      break;
  }
  return places;
}

void PaintPips(Painter& painter, int rank, CardSuit suit) {
  // The 1 mm of slack keeps pips of the middle row, which lie exactly on the centre line, upright.
  for (const Vec2& at : PipPlaces(rank)) painter.Fill(Pip(suit, at, 11.5f, at.y < kMiddle.y - 1), InkOf(suit));
}

void PaintAce(Painter& painter, CardSuit suit) {
  const float size = suit == CardSuit::Spades ? 34.f : 28.f;
  const Color ring = Lerp(kPaper, InkOf(suit), 0.4f);
  // Both rings grow with the pip. For spades their radii are 24.5 and 27.2 mm, still inside the
  // card's half width of 31.5.
  painter.Fill(Circle(kMiddle, size * 0.72f).Edge(0.6f) + Circle(kMiddle, size * 0.8f).Edge(0.3f), ring);
  for (int i = 0; i < 8; ++i) {
    // Starting at 22.5 degrees keeps the dots off the axes, evenly placed about them. At 0.76 of
    // the size they run midway between the two rings.
    const float angle = Radians(22.5f + 45.f * float(i));
    painter.Fill(Circle(kMiddle + Vec2(std::cos(angle), std::sin(angle)) * size * 0.76f, 0.9f), ring);
  }
  painter.Fill(Pip(suit, kMiddle, size), InkOf(suit));
  // The gleam of a printed pip.
  painter.Fill(Pip(suit, kMiddle, size) & (Circle(kMiddle + Vec2(-0.5f, 0.55f) * size, size * 0.45f) -
                                           Circle(kMiddle + Vec2(-0.42f, 0.47f) * size, size * 0.42f)),
               kWhite.WithAlpha(0.45f));
}

/// A jack, queen or king from the chest up, in the top half of the frame; the bottom half shows it upside down.
// One picture, painted from the back to the front with a few strokes for each rank: split up, it would read worse.
// NOLINTNEXTLINE(readability-function-cognitive-complexity)
void PaintCourt(Painter& painter, int rank, CardSuit suit) {
  // Centred on kMiddle, so that a half turn about that point maps the frame onto itself. Moving
  // one edge alone would break the match between the halves.
  const Rect frame{{9.5f, 9.5f}, {53.5f, 78.5f}};
  const Figure window = Rectangle(frame.min, frame.max, 2.5f);
  const Color ink = InkOf(suit);
  const Color robe = IsRed(suit) ? kCardRed : kNavy;
  const Color trim = kGold;
  const Color second = IsRed(suit) ? kBlue : kRed;
  const Color hair = rank == kQueen ? (IsRed(suit) ? kGold : kCopper) : (IsRed(suit) ? kWalnut : kCopper);

  painter.Fill(window, Lerp(kPaper, kSand, 0.35f));
  // Both passes paint the same figures at the coordinates of the upper half; the second turns each
  // by 180 degrees on its way to the card.
  for (const bool isLower : {false, true}) {
    const Figure half = window & Rectangle({frame.min.x, kMiddle.y}, frame.max);
    const auto place = [&](const Figure& figure) {
      // Clipping comes before turning, because `half` is the upper half in both passes. It also
      // stops the robe and the tips of hats from crossing the middle or the frame.
      const Figure clipped = figure & half;
      return isLower ? clipped.Turned(180, kMiddle) : clipped;
    };
    const auto fill = [&](const Figure& figure, Color color) { painter.Fill(place(figure), color); };
    const auto drawn = [&](const Figure& figure, Color color) { painter.Outlined(place(figure), color, kInk, kLine); };

    fill(Pip(suit, {15, 72.5f}, 7), ink);
    // Hair goes down before the robe and the head, which cover most of it. The queen's falls as
    // far as y = 47, but the robe hides it below 53.
    if (rank == kQueen) drawn(Circle({31.5f, 62}, 8.2f) + Rectangle({23.3f, 47}, {39.7f, 62}, 3), hair);
    if (rank == kJack) drawn(Circle({31.5f, 62.3f}, 7.3f), hair);
    // Shoulders in a robe with a gold collar, and the suit's pip on the chest.
    drawn(Rectangle({15, 40}, {48, 53}, 6), robe);
    drawn(Polygon({{25, 55.5f}, {38, 55.5f}, {31.5f, 47.5f}}), trim);
    drawn(Rectangle({29, 52}, {34, 57.5f}, 1), kSkin);
    fill(Pip(suit, {23.5f, 49.5f}, 5.5f), kWhite.WithAlpha(0.85f));
    fill(Pip(suit, {39.5f, 49.5f}, 5.5f), kWhite.WithAlpha(0.85f));
    drawn(Circle({31.5f, 61.5f}, 6.5f), kSkin);
    // Cutting the circle out of the band leaves hair at the temples only. It lies over the face,
    // so it has to follow the head.
    if (rank == kJack) drawn(Rectangle({25.3f, 63.5f}, {37.7f, 66}, 2.5f) - Circle({31.5f, 61.5f}, 4.5f), hair);

    // The face: eyes, rosy cheeks and a smile.
    fill(Circle({29.2f, 62.3f}, 0.85f) + Circle({33.8f, 62.3f}, 0.85f), kInk);
    // Blur goes straight to the painter, so the figure must be clipped and turned by `place` here,
    // as `fill` and `drawn` do by themselves.
    painter.Blur(place(Circle({27.9f, 59.8f}, 1.1f) + Circle({35.1f, 59.8f}, 1.1f)), kPink.WithAlpha(0.8f), 0.6f);
    if (rank == kKing) {
      // The beard is cut off flat at 59.2, below the eyes, and the moustache painted next lies
      // over that cut. With both in place the king gets no mouth.
      drawn(Ellipse({31.5f, 56.4f}, {6.2f, 4.8f}) & Rectangle({20, 40}, {43, 59.2f}), kPorcelain);
      drawn(Ellipse({29.7f, 59.4f}, {2.1f, 0.85f}) + Ellipse({33.3f, 59.4f}, {2.1f, 0.85f}), kPorcelain);
      // A sceptre over his shoulder.
      drawn(Stroke({{41, 45}, {44.5f, 66}}, 1.3f) + Circle({44.7f, 67.2f}, 1.8f), trim);
    } else {
      // Angles run anticlockwise from +x, so 205 to 335 is the lower part of the circle: a smile.
      fill(Arc({31.5f, 60.6f}, 2.1f, 205, 335, 0.6f), kInk);
    }
    if (rank == kQueen) {
      // A rose held to her shoulder.
      drawn(Stroke({{41, 46}, {42, 56}}, 0.8f), kGreen);
      drawn(Circle({42.2f, 57.2f}, 2.3f), kPink);
      fill(Arc({42.2f, 57.2f}, 1.1f, 0, 270, 0.45f), kCardRed);
    }
    if (rank == kQueen) fill(Ellipse({31.5f, 59.1f}, {1.1f, 0.6f}), kCardRed);

    // What each wears on the head.
    if (rank == kKing) {
      drawn(
          Polygon({{25.2f, 66}, {37.8f, 66}, {38.6f, 73.5f}, {35, 69.5f}, {31.5f, 74.5f}, {28, 69.5f}, {24.4f, 73.5f}}),
          trim);
      fill(Circle({31.5f, 68}, 1.1f), second);
    }
    if (rank == kQueen) {
      drawn(Polygon({{26.5f, 66.5f}, {36.5f, 66.5f}, {37.2f, 71}, {34, 69}, {31.5f, 72}, {29, 69}, {25.8f, 71}}) +
                Circle({25.8f, 71.3f}, 0.9f) + Circle({31.5f, 72.4f}, 0.9f) + Circle({37.2f, 71.3f}, 0.9f),
            trim);
      fill(Circle({31.5f, 68}, 0.9f), second);
    }
    if (rank == kJack) {
      // The feather comes before the hat, whose brim then covers its lower end.
      drawn(Stroke({{35, 68.5f}, {39, 72}, {42.5f, 73.5f}}, 1.8f), trim);
      drawn(Ellipse({31.5f, 67.6f}, {8.3f, 2.9f}), second);
    }
  }
  // The border and the bar across the middle come last, to cover the edges where the figures were
  // cut off.
  painter.Fill(window.Edge(0.7f), ink);
  painter.Fill(Rectangle({frame.min.x, kMiddle.y - 0.3f}, {frame.max.x, kMiddle.y + 0.3f}), ink);
}

Bitmap PaintFace(int rank, CardSuit suit) {
  const Int2 pixels(glm::round(kCardFaceSize * kCardPixelsPerMillimetre));
  Bitmap bitmap(pixels.x, pixels.y, kPaper);
  PaintIndices(bitmap, rank, suit);
  Painter painter(bitmap, kCardPixelsPerMillimetre);
  // Aces are picked out first, since kAce is above kJack and would otherwise be painted as a court
  // card.
  if (rank == 1 || rank == kAce) {
    PaintAce(painter, suit);
  } else if (rank >= kJack) {
    PaintCourt(painter, rank, suit);
  } else {
    PaintPips(painter, rank, suit);
  }
  return bitmap;
}

/// A red lattice in a white border, with a gold star on a navy seal in the middle.
void PaintBack(Painter& painter) {
  const Color field = Lerp(kRed, kRust, 0.25f);
  const Color thread = Lerp(kRed, kPorcelain, 0.45f);
  // Runs 1 mm past the card on each side, so that the rectangle's own edge falls outside the
  // picture.
  painter.Fill(Rectangle({-1, -1}, kCardFaceSize + 1.f), kPaper);
  const Figure inside = Rectangle({3.5f, 3.5f}, kCardFaceSize - 3.5f, 2.5f);
  // The colour is worked out for each point. Lattice lines lie where x + y or x - y is a multiple
  // of 5.5, and the distance to the nearest is measured along x. At (10, 6) the sum is 16, 0.5 mm
  // short of a line at 16.5, so the blend is about 80% tile and 20% thread.
  painter.Fill(inside, Ink([&](Vec2 at) {
                 constexpr float kCell = 5.5f;
                 const Vec2 diagonal = Vec2(at.x + at.y, at.x - at.y) / kCell;
                 const Vec2 fraction = glm::fract(diagonal);
                 const float fromLine =
                     glm::min(glm::min(fraction.x, 1 - fraction.x), glm::min(fraction.y, 1 - fraction.y)) * kCell;
                 // Compared with 0 and not with 1, because x - y can be negative and the remainder
                 // of a negative odd number is -1.
                 const bool isDark = (int(std::floor(diagonal.x)) + int(std::floor(diagonal.y))) % 2 != 0;
                 const Color tile = isDark ? field.Shaded(0.86f) : field;
                 return Lerp(thread, tile, glm::smoothstep(0.25f, 0.6f, fromLine));
               }));
  painter.Fill(inside.Edge(0.8f), thread);
  painter.Fill(Rectangle({5.5f, 5.5f}, kCardFaceSize - 5.5f, 1.5f).Edge(0.5f), thread);
  // A soft shadow, 2 mm wider than the seal, so it has to be painted before it.
  painter.Blur(Circle(kMiddle, 13), kInk.WithAlpha(0.35f), 2);
  painter.Outlined(Circle(kMiddle, 11), kNavy, kGold, 1.2f);
  painter.Outlined(Star(kMiddle, 8, 3.6f), kGold, kInk, 0.4f);
}

}  // namespace

TexturePtr CardSides(int rank, CardSuit suit) {
  // Checked before the index is worked out, as a rank out of range would land on another suit's
  // card or outside the table.
  if (rank < 1 || rank > kAce) throw std::out_of_range("no card of rank " + std::to_string(rank));
  static std::array<TexturePtr, 4 * 13> cards;
  static std::mutex guard;
  // Held while the slot is looked up and filled, so two threads asking for the same card get one
  // texture. The pointer is copied for the caller before the lock is released.
  const std::scoped_lock lock(guard);
  // Each suit has 13 slots from the 2 up to the ace, and rank 1 counts as kAce. With a suit value
  // of 1, the 2 is in slot 13 and either ace in slot 25.
  TexturePtr& sides = cards.at(size_t(int(suit) * 13 + (rank == 1 ? kAce : rank) - 2));
  if (!sides) {
    const Int2 face(glm::round(kCardFaceSize * kCardPixelsPerMillimetre));
    // The function may run after this call has returned, so it captures its values by copy.
    sides = std::make_shared<Texture>(Int2(2 * face.x, face.y), [rank, suit, face] {
      // Painted once, by the first card that needs it, and shared by the others. Initialising a
      // local static is thread-safe in C++.
      static const Bitmap back = CardBack()->Paint();
      const Bitmap front = PaintFace(rank, suit);
      Bitmap both(2 * face.x, face.y);
      for (int y = 0; y < face.y; ++y) {
        for (int x = 0; x < face.x; ++x) {
          // Face on the left and back on the right: PlayingCard.cpp maps the two sides of its mesh
          // to exactly these halves, so a change here must be made there too.
          both.At(x, y) = front.At(x, y);
          both.At(face.x + x, y) = back.At(x, y);
        }
      }
      return both;
    });
  }
  return sides;
}

TexturePtr CardBack() {
  // One texture for all callers, so stacks of cards can share it, and CardSides paints its right
  // half from the same picture.
  static const TexturePtr back = PaintedTexture(kCardFaceSize, kCardPixelsPerMillimetre, PaintBack);
  return back;
}

}  // namespace quillory
