#pragma once

#include "art/kit/Shape.h"

namespace quillory {

/// The shared materials. They are nearly white: the shape's paint gives the hue.
enum class Surface {
  Brick,      ///< Painted blocks of 0.4 x 0.2 m.
  Concrete,   ///< Worn slabs of 1.6 m.
  Plaster,    ///< Also for cast concrete without joints.
  FloorTile,  ///< A chequer of 0.4 m.
  WallTile,   ///< 0.2 m.
  Planks,     ///< 0.15 m wide; the grain runs level, and along x on top.
  Metal,      ///< Painted and chipped.
  TreadPlate,
  Cloth,
  Rock,
};

const MaterialPtr& MaterialOf(Surface surface);

/// `shape` painted and covered with the surface at its true size, projected from where the shape is now.
Shape Clad(const Shape& shape, Surface surface, Color paint);

}  // namespace quillory
