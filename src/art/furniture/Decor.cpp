#include "art/furniture/Decor.h"

#include "art/kit/Solids.h"

namespace quillory {

Shape ShadedLamp() {
  constexpr Color kBrass = Color::Hex(0xd6a33a);
  const Shape base = Cylinder(0.12f, 0.04f, 16, 0.01f).Painted(kBrass).Glossy();
  const Shape stem = Cylinder(0.018f, 0.3f, 8).At(0, 0.04f, 0).Painted(kBrass).Glossy();
  const Shape bulb = Sphere(0.05f).At(0, 0.35f, 0).Painted(Color::Hex(0xfff2b0)).Glowing();
  const Shape shade = Cone(0.15f, 0.08f, 0.17f, 16).At(0, 0.32f, 0).Painted(Color::Hex(0xf3e6c4));
  return base + stem + bulb + shade;
}

Shape PottedPlant() {
  constexpr Color kLeaf = Color::Hex(0x4fae3c);
  const Shape pot = Cone(0.14f, 0.19f, 0.3f, 14).Painted(Color::Hex(0xc8643a));
  const Shape rim = Cylinder(0.2f, 0.05f, 14, 0.01f).At(0, 0.28f, 0).Painted(Color::Hex(0xb65a33));
  const Shape soil = Cylinder(0.17f, 0.02f, 14).At(0, 0.31f, 0).Painted(Color::Hex(0x5a3b22));
  Shape leaves = Sphere(0.17f).At(0, 0.52f, 0).Painted(kLeaf);
  leaves = leaves + Sphere(0.12f).At(0.12f, 0.45f, 0.04f).Painted(Color::Hex(0x62c24a));
  leaves = leaves + Sphere(0.12f).At(-0.11f, 0.47f, -0.05f).Painted(Color::Hex(0x3f9a30));
  leaves = leaves + Sphere(0.1f).At(0.02f, 0.64f, 0.06f).Painted(Color::Hex(0x6ccf52));
  return pot + rim + soil + leaves;
}

}  // namespace quillory
