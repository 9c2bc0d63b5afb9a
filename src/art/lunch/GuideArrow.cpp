#include "art/lunch/GuideArrow.h"

#include "art/Palette.h"
#include "art/kit/Solids.h"

namespace quillory {

Shape GuideArrow() {
  const std::vector<Vec2> outline{{0, 0},         {0.24f, 0.26f},  {0.09f, 0.26f}, {0.09f, 0.6f},
                                  {-0.09f, 0.6f}, {-0.09f, 0.26f}, {-0.24f, 0.26f}};
  const Shape arrow = Extrusion(outline, 0.07f, 0.015f).Painted(Palette::kYellow).Glowing(0.8f);
  // Crossed, so that it reads from every side.
  return arrow + arrow.Turned(0, 90, 0);
}

}  // namespace quillory
