/*
 * Turns the textures of a draw list into places on GL pages. Load paints those that are new and
 * premultiplies them, then either packs them into the open page or gives them a page alone.
 * Packing fills shelves from left to right and stacks the shelves upwards from row 0; when neither
 * has room a new page opens, and the old one lives on through the places that share it.
 */
#include "engine/render/gl/UiAtlas.h"

#include <GLES3/gl3.h>

#include "engine/render/drawing/PaintAll.h"
#include "engine/render/gl/TextureCache.h"

namespace quillory::gl {
namespace {

constexpr int kLargestPacked = 512;
/// One texel of the smallest mipmap. Cells lie on a grid of this and have a rim of this, so none bleeds into another.
constexpr int kRim = 1 << (UiAtlas::kMipLevels - 1);

// This has to come before any mipmap is made, so that the colour of clear pixels does not seep
// into averages. The 127 rounds: 200 at alpha 128 becomes 100.
Bitmap Premultiplied(Bitmap bitmap) {
  for (Rgba8& pixel : bitmap.pixels) {
    for (uint8_t* part : {&pixel.r, &pixel.g, &pixel.b}) *part = uint8_t((*part * pixel.a + 127) / 255);
  }
  return bitmap;
}

/// Its edge pixels fill the rim.
Bitmap InCell(const Bitmap& bitmap) {
  // Adds a rim on both sides and rounds up to whole rims: with a rim of 8, a width of 10 needs 26
  // and gets 32.
  const Int2 size = (Int2(bitmap.width, bitmap.height) + 3 * kRim - 1) / kRim * kRim;
  Bitmap cell(size.x, size.y);
  for (int y = 0; y < size.y; ++y) {
    const int row = std::clamp(y - kRim, 0, bitmap.height - 1);
    for (int x = 0; x < size.x; ++x) cell.At(x, y) = bitmap.At(std::clamp(x - kRim, 0, bitmap.width - 1), row);
  }
  return cell;
}

// Averages blocks of four, with 2 added to round. Cell sides are multiples of 8, so they halve
// three times without a remainder.
Bitmap Halved(const Bitmap& bitmap) {
  Bitmap half(bitmap.width / 2, bitmap.height / 2);
  for (int y = 0; y < half.height; ++y) {
    for (int x = 0; x < half.width; ++x) {
      const Rgba8* low = &bitmap.At(2 * x, 2 * y);
      const Rgba8* high = low + bitmap.width;
      for (const auto part : {&Rgba8::r, &Rgba8::g, &Rgba8::b, &Rgba8::a}) {
        half.At(x, y).*part = uint8_t((low[0].*part + low[1].*part + high[0].*part + high[1].*part + 2) / 4);
      }
    }
  }
  return half;
}

std::shared_ptr<TextureObject> BindNewPage(Texture::Wrap wrap) {
  auto page = std::make_shared<TextureObject>();
  glBindTexture(GL_TEXTURE_2D, *page);
  // The painter reads the mipmap that a quad's size calls for, from one level, which a software driver does in half
  // the time.
  SetSampling(GL_TEXTURE_2D, GL_LINEAR_MIPMAP_NEAREST, GL_LINEAR,
              wrap == Texture::Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  return page;
}

UiAtlas::Place UploadAlone(const Bitmap& bitmap, Texture::Wrap wrap) {
  auto page = BindNewPage(wrap);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap.width, bitmap.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               bitmap.pixels.data());
  glGenerateMipmap(GL_TEXTURE_2D);
  return {std::move(page), {{0, 0}, {1, 1}}, Vec2(bitmap.width, bitmap.height)};
}

}  // namespace

void UiAtlas::Load(const UiDrawList& list) {
  std::vector<TexturePtr> missing;
  for (const UiQuad& quad : list.quads) entries.NoteIfMissing(quad.texture, missing);
  std::vector<Bitmap> bitmaps = PaintAll(missing);
  for (size_t i = 0; i < missing.size(); ++i) {
    const Texture::Wrap wrap = missing[i]->wrap;
    const Bitmap bitmap = Premultiplied(std::move(bitmaps[i]));
    // A repeating texture is read beyond its edges, which on a shared page would show its
    // neighbours.
    const bool packs = wrap == Texture::Wrap::Clamp && std::max(bitmap.width, bitmap.height) <= kLargestPacked;
    entries.Of(missing[i]).place = packs ? Pack(bitmap) : UploadAlone(bitmap, wrap);
  }
}

UiAtlas::Place UiAtlas::Pack(const Bitmap& bitmap) {
  Bitmap cell = InCell(bitmap);
  // Ends after one new page at most: a side of 512 makes a cell of 528, which fits an empty page.
  std::optional<Int2> corner;
  while (!(corner = FindRoom({cell.width, cell.height}))) OpenPage();

  glBindTexture(GL_TEXTURE_2D, *openPage);
  for (int level = 0; level < UiAtlas::kMipLevels; ++level) {
    if (level > 0) cell = Halved(cell);
    // Corners are multiples of 8, so the shifts are exact: 24 becomes 12, 6 and 3.
    glTexSubImage2D(GL_TEXTURE_2D, level, corner->x >> level, corner->y >> level, cell.width, cell.height, GL_RGBA,
                    GL_UNSIGNED_BYTE, cell.pixels.data());
  }
  const Vec2 low(*corner + kRim);
  return {openPage, {low / float{kPageSize}, (low + Vec2(bitmap.width, bitmap.height)) / float{kPageSize}}};
}

std::optional<Int2> UiAtlas::FindRoom(Int2 size) {
  if (!openPage) return std::nullopt;
  auto shelf = std::ranges::find_if(shelves, [&](const Shelf& each) {
    // A cell must fill at least two thirds of the shelf's height, to waste little: a shelf of 48
    // takes heights from 32 to 48.
    return size.y <= each.height && size.y * 3 >= each.height * 2 && each.next.x + size.x <= kPageSize;
  });
  if (shelf == shelves.end()) {
    const int bottom = shelves.empty() ? 0 : shelves.back().next.y + shelves.back().height;
    if (bottom + size.y > kPageSize) return std::nullopt;
    shelf = shelves.insert(shelves.end(), {{0, bottom}, size.y});
  }
  // Returns the free corner and moves it on by the cell's width.
  return std::exchange(shelf->next, shelf->next + Int2(size.x, 0));
}

void UiAtlas::OpenPage() {
  openPage = BindNewPage(Texture::Wrap::Clamp);
  // The storage starts undefined, which does not show, as each cell is written whole, rim
  // included, on all levels.
  glTexStorage2D(GL_TEXTURE_2D, UiAtlas::kMipLevels, GL_RGBA8, kPageSize, kPageSize);
  shelves.clear();
}

}  // namespace quillory::gl
