/*
 * Uploads painted bitmaps as mipmapped 2D textures and binds them to texture units, with a white
 * texel in place of none. Preload and Bind share one cache, so what Preload has uploaded Bind
 * finds ready.
 */
#include "engine/render/gl/TextureCache.h"

#include <GLES3/gl3.h>

#include "engine/render/drawing/PaintAll.h"

namespace quillory::gl {

void SetSampling(unsigned target, int minFilter, int magFilter, int wrap) {
  glTexParameteri(target, GL_TEXTURE_MIN_FILTER, minFilter);
  glTexParameteri(target, GL_TEXTURE_MAG_FILTER, magFilter);
  for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T, GL_TEXTURE_WRAP_R})
    glTexParameteri(target, axis, wrap);
}

TextureCache::Upload::Upload(const Texture& texture, const Bitmap& bitmap) {
  glBindTexture(GL_TEXTURE_2D, object);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap.width, bitmap.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               bitmap.pixels.data());
  glGenerateMipmap(GL_TEXTURE_2D);
  SetSampling(GL_TEXTURE_2D, GL_LINEAR_MIPMAP_NEAREST, GL_LINEAR,
              texture.wrap == Texture::Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

TextureCache::TextureCache() : white(std::make_shared<Texture>(Int2(1), [] { return Bitmap(1, 1, kWhite); })) {}

void TextureCache::Preload(std::span<const TexturePtr> textures) {
  std::vector<TexturePtr> missing;
  for (const TexturePtr& texture : textures) uploads.NoteIfMissing(texture, missing);
  const std::vector<Bitmap> bitmaps = PaintAll(missing);
  // PaintAll's bitmaps are matched to the textures by index; handing one over spares the upload
  // from painting again.
  for (size_t i = 0; i < missing.size(); ++i) uploads.Of(missing[i], bitmaps[i]);
}

void TextureCache::Bind(const TexturePtr& texture, int unit) {
  // The unit is chosen first because Of may upload, which binds the new texture to the active
  // unit; another unit's binding would be lost otherwise.
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, uploads.Of(texture ? texture : white).object);
}

}  // namespace quillory::gl
