/*
 * Loads a font through FreeType and makes its glyphs when they are first asked for. Outlines are
 * flattened into straight edges, from which a distance field is painted; fonts with fixed sizes
 * give coloured pictures instead. Both ways go through the face's single glyph slot, so whatever a
 * texture needs is copied out of the slot before the next load. Bounds are worked out in pixels or
 * texels and then scaled to ems.
 */
#include "engine/text/Font.h"

#include <fmt/format.h>
#include <freetype/freetype.h>
#include <freetype/ftoutln.h>

#include <stdexcept>

#include "engine/text/DistanceField.h"

namespace quillory {
namespace {

constexpr int kEdgesPerCurve = 8;

// Null on any failure, which the constructor turns into its exception.
std::shared_ptr<FT_FaceRec_> OpenFace(const std::filesystem::path& file) {
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) != 0) return nullptr;
  const std::shared_ptr<FT_LibraryRec_> owner(library, FT_Done_FreeType);
  FT_Face face = nullptr;
  if (FT_New_Face(library, file.c_str(), 0, &face) != 0) return nullptr;
  // Points to the face but shares ownership of the library. When the last copy goes, closing the
  // library frees the face too.
  return {owner, face};
}

/// Follows an outline, and turns its curves into straight edges in texels.
struct Pen {
  using Point = const FT_Vector*;

  static Vec2 Texels(Point point) { return Vec2(point->x, point->y) / 64.f; }

  static int Move(Point to, void* pen) {
    static_cast<Pen*>(pen)->position = Texels(to);
    return 0;
  }

  /// A Bezier curve from the pen through `points`.
  static int Draw(void* user, std::initializer_list<Point> points) {
    Pen& pen = *static_cast<Pen*>(user);
    // Slot 0 is the pen's position at the start. It stays fixed here while the pen moves along the
    // curve.
    std::array<Vec2, 4> controls{pen.position};
    std::transform(points.begin(), points.end(), controls.begin() + 1, Texels);
    const int steps = points.size() == 1 ? 1 : kEdgesPerCurve;
    for (int step = 1; step <= steps; ++step) {
      // De Casteljau's method: neighbours are mixed until one point is left. A cubic takes 3, 2
      // and then 1 mixes for each step.
      auto blend = controls;
      for (size_t count = points.size(); count > 0; --count) {
        for (size_t i = 0; i < count; ++i) blend[i] = glm::mix(blend[i], blend[i + 1], float(step) / float(steps));
      }
      pen.edges.push_back({pen.position, blend[0]});
      pen.position = blend[0];
    }
    return 0;
  }

  Vec2 position;
  std::vector<FieldEdge> edges;
};

// Needs coordinates in 64ths of a texel. FreeType draws the line that closes each contour, so the
// edges form closed outlines.
std::vector<FieldEdge> Flatten(FT_Outline& outline) {
  using Point = Pen::Point;
  const FT_Outline_Funcs strokes{
      .move_to = Pen::Move,
      .line_to = [](Point to, void* pen) { return Pen::Draw(pen, {to}); },
      .conic_to =
          [](Point via, Point to, void* pen) {
            return Pen::Draw(pen, {via, to});
          },
      .cubic_to =
          [](Point first, Point second, Point to, void* pen) {
            return Pen::Draw(pen, {first, second, to});
          },
  };
  Pen pen;
  FT_Outline_Decompose(&outline, &strokes, &pen);
  return std::move(pen.edges);
}

/// From premultiplied blue, green, red and alpha, top row first.
Bitmap ToBitmap(const FT_Bitmap& source) {
  Bitmap bitmap(int(source.width), int(source.rows));
  for (int y = 0; y < bitmap.height; ++y) {
    // Reads the source from its last row up, so row 0 of the result is the bottom one.
    const uint8_t* pixel = source.buffer + ptrdiff_t{source.pitch} * (bitmap.height - 1 - y);
    for (int x = 0; x < bitmap.width; ++x, pixel += 4) {
      const Color color = Rgba8{pixel[2], pixel[1], pixel[0], pixel[3]}.ToColor();
      // Dividing by alpha undoes the premultiplication. Pixels with no alpha are passed over, as
      // they would divide by zero.
      if (color.a > 0) bitmap.At(x, y) = Rgba8::From(color.Shaded(1 / color.a));
    }
  }
  return bitmap;
}

}  // namespace

Font::Font(const std::filesystem::path& file, std::string_view package, float scale) : face(OpenFace(file)) {
  if (!face) {
    throw std::runtime_error(fmt::format("cannot read the font {}: install the package {}", file.string(), package));
  }
  if (FT_HAS_FIXED_SIZES(face)) {
    FT_Select_Size(Face(), 0);
    // The bitmaps have a size of their own, so the scale goes into the measure: 100 pixels per em
    // at scale 0.85 make a pixel 0.0085 ems.
    emsPerPixel = scale / float(face->size->metrics.y_ppem);
  } else {
    // Here the scale goes into the pixel size and emsPerPixel stays 1/64: a scale of 0.92 loads at
    // 59 pixels, so glyphs come out smaller in ems.
    FT_Set_Pixel_Sizes(Face(), 0, FT_UInt(Round(kFieldTexelsPerEm * scale)));
  }
}

bool Font::Has(char32_t code) const { return FT_Get_Char_Index(Face(), code) != 0; }

// Blanks and failed loads are kept too, so they are not tried again. The reference outlives later
// insertions, as the map does not move its elements.
const Glyph& Font::GlyphAt(unsigned index) {
  const auto [entry, isNew] = glyphs.try_emplace(index);
  if (isNew) entry->second = FT_HAS_FIXED_SIZES(face) ? MakePicture(index) : MakeField(index);
  return entry->second;
}

Glyph Font::MakeField(unsigned index) const {
  if (FT_Load_Glyph(Face(), index, FT_LOAD_NO_HINTING) != 0) return {};
  FT_Outline& outline = face->glyph->outline;
  if (outline.n_points == 0) return {};

  FT_BBox box;
  FT_Outline_Get_CBox(&outline, &box);
  // Rounded outwards to whole texels, with room for the field to fade out. An xMin of 100 is 1.56
  // texels and gives a low of -11; the shift below then moves that point to 12.56.
  const Vec2 low = glm::floor(Vec2(box.xMin, box.yMin) / 64.f) - float{kFieldSpread};
  const Vec2 high = glm::ceil(Vec2(box.xMax, box.yMax) / 64.f) + float{kFieldSpread};
  FT_Outline_Translate(&outline, FT_Pos(-low.x * 64), FT_Pos(-low.y * 64));
  const Int2 size(high - low);
  // The closure owns the flattened edges, since the next load overwrites the slot's outline.
  auto paint = [size, edges = Flatten(outline)] { return PaintDistanceField(size, edges); };
  return {std::make_shared<Texture>(size, std::move(paint)), {low * emsPerPixel, high * emsPerPixel}};
}

Glyph Font::MakePicture(unsigned index) const {
  const FT_GlyphSlot slot = face->glyph;
  // Other pixel modes give a blank, because ToBitmap reads four bytes for each pixel.
  if (FT_Load_Glyph(Face(), index, FT_LOAD_COLOR) != 0 || slot->bitmap.pixel_mode != FT_PIXEL_MODE_BGRA) return {};
  const Int2 size(slot->bitmap.width, slot->bitmap.rows);
  // FreeType gives the top edge above the baseline, so the height is taken off to reach the
  // bottom.
  const Vec2 low(slot->bitmap_left, slot->bitmap_top - size.y);
  return {std::make_shared<Texture>(size, [bitmap = ToBitmap(slot->bitmap)] { return bitmap; }),
          {low * emsPerPixel, (low + Vec2(size)) * emsPerPixel},
          true};
}

}  // namespace quillory
