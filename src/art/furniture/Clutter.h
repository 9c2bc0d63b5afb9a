#pragma once

#include "art/kit/Shape.h"

// Small things that make a room lived in. Each stands on y = 0 about the origin and shows its front to -z.
namespace quillory {

/// A row that runs along +x, about 0.06 m a book, with the last one leaning.
Shape Books(int count, int seed);
Shape ToiletRoll();
Shape Plate();
Shape Mug(Color color);
/// A beaker with a toothbrush in it.
Shape ToothMug();
Shape Radio();
/// Lit, and bent towards -z.
Shape DeskLamp();
Shape Cactus();
Shape Bucket();
Shape Plunger();
Shape Slippers(Color color);
Shape CardboardBox(Vec3 size);

}  // namespace quillory
