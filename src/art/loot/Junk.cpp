#include "art/loot/Junk.h"

#include "art/Palette.h"
#include "art/kit/Details.h"
#include "art/kit/Solids.h"
#include "art/loot/Find.h"
#include "art/loot/Parts.h"

namespace quillory::Finds {

using namespace Palette;

Shape BottleCap() {
  const Shape crimp = Extrusion(StarOutline(16, 5.4f, 4.5f), 0.9f).Painted(kChrome);
  const Shape top = Facing(Lathe({{4.6f, 0}, {4.2f, 1.5f}, {3.7f, 1.8f}, {0, 1.8f}}, 16)).Painted(kRed);
  const Shape star = Cutout(StarOutline(5, 3, 1.3f)).Painted(kCream).At(0, 0, -1.85f);
  return AsFind((crimp + top + star).Glossy(), 0.2f);
}

Shape Bone() {
  const Shape knuckles = Sphere(1.7f, 8).At(5.5f, -1.3f, 0).Repeated(2, kUp * 2.6f).Symmetric();
  const Shape shaft = Lathe({{1.5f, -5}, {1, -2.5f}, {1, 2.5f}, {1.5f, 5}}, 8).Turned(0, 0, 90);
  return AsFind((knuckles + shaft).Painted(kCream), 0.32f);
}

}  // namespace quillory::Finds
