#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace quillory {

/// A sprite, sliced when it has a border, or a plain colour without one. It lets touches through unless told otherwise.
class Image : public Graphic {
 public:
  /// Radial runs clockwise from the top.
  enum class Fill { FromLeft, FromRight, FromBottom, FromTop, Radial };

  explicit Image(Sprite picture = {}, Color tint = kWhite) : sprite(std::move(picture)) { color = tint; }
  explicit Image(Color plain) { color = plain; }

  Sprite sprite;
  bool keepsAspect = false;
  Fill fill = Fill::FromLeft;
  float fillAmount = 1;  ///< How much of it shows, 0 to 1.

  void Paint(const Rect& area, float pixelsPerUnit, std::vector<UiQuad>& quads) const override;
};

}  // namespace quillory
