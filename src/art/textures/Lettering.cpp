/*
 * Packs texts onto shared textures and returns a quad that shows one text's part of a sheet.
 * Lettering looks a text up by its words and pixel width, adds a new one to the current Sheet, and
 * starts a fresh sheet when that one refuses. Painting waits until the texture asks for it, so
 * texts can join a sheet up to then.
 */
#include "art/textures/Lettering.h"

#include <map>
#include <utility>

#include "art/kit/Solids.h"
#include "engine/text/TextBitmap.h"

namespace quillory {
namespace {

constexpr int kSheetPixels = 1024;
constexpr float kRowPixels = 80;
constexpr float kGapPixels = 8;

/// Texts laid in rows on one texture.
class Sheet {
 public:
  /// False once it is full, or painted: a texture never changes.
  bool Add(const std::string& text, float width) {
    if (next.x + width > kSheetPixels) next = {0, next.y + kRowPixels + kGapPixels};
    if (contents->isPainted || next.y + kRowPixels > kSheetPixels) return false;
    contents->texts.emplace_back(text, Rect{next, next + Vec2(width, kRowPixels)});
    next.x += width + kGapPixels;
    return true;
  }

  /// A square of one metre that shows the text added last.
  Shape Last() const {
    const Rect box = contents->texts.back().second;
    return Quad({1, 1}).MadeOf(material).Edited([&](Vertex& v) { v.uv = box.At(v.uv) / float{kSheetPixels}; });
  }

 private:
  // Shared with the texture's painter, so it outlives a sheet that Lettering has replaced.
  struct Contents {
    std::vector<std::pair<std::string, Rect>> texts;
    bool isPainted = false;

    Bitmap Paint() {
      isPainted = true;
      // Clear white rather than clear black, so that filtering does not darken the letters' edges.
      Bitmap bitmap(kSheetPixels, kSheetPixels, kWhite.WithAlpha(0));
      for (const auto& [text, box] : texts) {
        PaintText(bitmap, text, box, kWhite, {.size = kRowPixels, .minSize = 10, .wraps = false});
      }
      return bitmap;
    }
  };

  Vec2 next{0};
  // Must stand before `material`, whose initializer copies this pointer: members are initialized
  // in the order of declaration.
  std::shared_ptr<Contents> contents = std::make_shared<Contents>();
  MaterialPtr material = std::make_shared<Material>(
      Material{.texture = std::make_shared<Texture>(Int2(kSheetPixels), [held = contents] { return held->Paint(); }),
               .blend = Blend::Cutout});
};

}  // namespace

Shape Lettering(const std::string& text, Vec2 size) {
  static std::map<std::pair<std::string, float>, Shape> known;
  static Sheet sheet;
  // A box of 2 by 0.5 m gives 80 * 2 / 0.5 = 320 pixels, as does one of 4 by 1, so both share an
  // entry. The cap lets a text of any width fit a fresh sheet; without it the loop below might
  // never end.
  const float width = std::min(Round(kRowPixels * size.x / size.y), float{kSheetPixels});
  const auto [entry, isNew] = known.try_emplace({text, width});
  if (isNew) {
    while (!sheet.Add(text, width)) sheet = {};
    entry->second = sheet.Last();
  }
  return entry->second.Scaled(Vec3(size, 1));
}

}  // namespace quillory
