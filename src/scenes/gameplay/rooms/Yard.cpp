#include "scenes/gameplay/rooms/Yard.h"

#include "art/building/Perimeter.h"
#include "engine/render/MeshRenderer.h"
#include "scenes/gameplay/rooms/Furnishing.h"

namespace quillory {

void BuildYard(SceneObject& root) {
  // Not static: it is too far off for lamps to matter, and would only spread the baked light thinner.
  const Shape view = PerimeterWall(96).At(0, -1.1f, 27) + Watchtower().Turned(0, 20, 0).At(3.4f, -1.1f, 42);
  for (const Spot& side : {Spot{}, Spot{{-2, 0, -6}, 180}}) {
    Place(root, "Yard", view, side).Get<MeshRenderer>().castsShadow = false;
  }
}

}  // namespace quillory
