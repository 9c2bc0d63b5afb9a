#pragma once

#include <span>

#include "engine/render/Texture.h"
#include "engine/render/gl/Objects.h"
#include "engine/render/gl/UploadCache.h"

namespace quillory::gl {

/// Sets how the texture bound to `target` is filtered and wrapped.
void SetSampling(unsigned target, int minFilter, int magFilter, int wrap);

/// Paints and uploads each Texture, with mipmaps, when it is first bound.
class TextureCache {
 public:
  TextureCache();

  /// Gets them ready together, which is quicker than one by one as they are bound. Empty ones are skipped.
  void Preload(std::span<const TexturePtr> textures);
  /// No texture binds as white.
  void Bind(const TexturePtr& texture, int unit = 0);
  void DropUnused() { uploads.DropUnused(); }

 private:
  struct Upload {
    explicit Upload(const Texture& texture) : Upload(texture, texture.Paint()) {}
    Upload(const Texture& texture, const Bitmap& bitmap);
    TextureObject object;
  };

  TexturePtr white;
  UploadCache<Texture, Upload> uploads;
};

}  // namespace quillory::gl
