/*
 * Compresses a bitmap into PNG bytes held in a string, flipping the rows because a bitmap starts
 * at its bottom and a PNG at its top.
 */
#include "engine/render/Png.h"

#include <stb_image_write.h>

namespace quillory {

std::string EncodePng(const Bitmap& bitmap) {
  const auto append = [](void* file, void* bytes, int count) {
    static_cast<std::string*>(file)->append(static_cast<const char*>(bytes), count);
  };
  std::string file;
  stbi_flip_vertically_on_write(1);
  stbi_write_png_to_func(append, &file, bitmap.width, bitmap.height, 4, bitmap.pixels.data(), 0);
  return file;
}

}  // namespace quillory
