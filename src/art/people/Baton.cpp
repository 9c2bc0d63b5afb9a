/*
 * Builds the baton from turned profiles on the first call and hands out that same model ever
 * after.
 */
#include "art/people/Baton.h"

#include "art/Palette.h"
#include "art/kit/Solids.h"

namespace quillory {

const Model& BatonModel() {
  static const Model model = [] {
    const Shape club =
        Lathe({{0.018f, 0.08f}, {0.027f, 0.42f}, {0.02f, 0.443f}, {0, 0.45f}}, 8).Painted(Palette::kInk).Glossy();
    // Spans -0.105 to 0.08, which puts the origin inside the grip; the ring hides the joint with
    // the club.
    const Shape handle =
        Lathe({{0, -0.105f}, {0.027f, -0.095f}, {0.019f, -0.07f}, {0.019f, 0.08f}}, 8).Painted(Palette::kWalnut);
    const Shape ring = Cylinder(0.028f, 0.016f, 8).At(0, 0.085f, 0).Painted(Palette::kChrome).Glossy();
    return (club + handle + ring).Turned(118, 0, 0).ToModel();
  }();
  return model;
}

}  // namespace quillory
