#pragma once

#include <optional>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/Objects.h"
#include "engine/render/gl/UploadCache.h"
#include "engine/ui/UiDrawList.h"

namespace quillory::gl {

/// Packs glyphs and sprites into shared pages, premultiplied and with mipmaps. A large or repeating texture gets a
/// page of its own. A page is freed with the last texture on it.
class UiAtlas {
 public:
  static constexpr int kPageSize = 2048;

  struct Place {
    std::shared_ptr<TextureObject> page;
    Rect uvs{{0, 0}, {1, 1}};
    Vec2 texels{kPageSize};  ///< The page's size.
  };
  static constexpr int kMipLevels = 4;  ///< Of a shared page.

  /// Paints and uploads the textures that are new, which changes the bound texture.
  void Load(const UiDrawList& list);
  /// Of a texture that has been loaded.
  const Place& PlaceOf(const TexturePtr& texture) { return entries.Of(texture).place; }
  void DropUnused() { entries.DropUnused(); }

 private:
  struct Entry {
    explicit Entry(const Texture&) {}
    Place place;
  };

  struct Shelf {
    Int2 next;
    int height = 0;
  };

  Place Pack(const Bitmap& bitmap);
  /// On the open page.
  std::optional<Int2> FindRoom(Int2 size);
  void OpenPage();

  UploadCache<Texture, Entry> entries;
  std::shared_ptr<TextureObject> openPage;
  std::vector<Shelf> shelves;
};

}  // namespace quillory::gl
