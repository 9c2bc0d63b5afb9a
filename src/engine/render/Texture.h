#pragma once

#include <functional>
#include <memory>

#include "engine/render/Bitmap.h"

namespace quillory {

/// A picture that is only painted when something draws it, so a game without a screen never pays for it.
/// (0, 0) is its bottom left corner.
class Texture {
 public:
  enum class Wrap { Clamp, Repeat };

  /// `painter` must give a bitmap of `pixelSize`, the same every time. It runs on any thread, beside other painters.
  Texture(Int2 pixelSize, std::function<Bitmap()> painter, Wrap wrapping = Wrap::Clamp)
      : size(pixelSize), wrap(wrapping), paint(std::move(painter)) {}

  Bitmap Paint() const { return paint(); }

  const Int2 size;
  const Wrap wrap;

 private:
  std::function<Bitmap()> paint;
};

using TexturePtr = std::shared_ptr<const Texture>;

}  // namespace quillory
