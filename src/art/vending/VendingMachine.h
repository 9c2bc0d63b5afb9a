#pragma once

#include <string>

#include "art/kit/Shape.h"

namespace quillory {

/// What tells one machine from another.
struct VendingLook {
  std::string title;  ///< On the lit sign along its top.
  std::string price;  ///< On its little display.
  Color body;
  Color trim;
  Color ink;   ///< Of the title.
  Color glow;  ///< The light inside, behind the goods.
  /// Standing, at most 0.24 m tall and 0.17 m wide once grown by `showcaseScale`; three rows of three stand behind
  /// the glass.
  Shape product;
  float showcaseScale = 1;
};

/// Over all; its back is at z = 0 and it faces -z.
inline constexpr Vec3 kVendingSize{1, 2, 0.8f};
/// The floor of the tray at the bottom, where what is bought lands.
inline constexpr Vec3 kVendingTray{-0.13f, 0.15f, -0.7f};

/// A chunky machine with a lit sign, lit shelves behind glass, a keypad and a tray.
Shape VendingMachine(const VendingLook& look);
/// What stands on its shelves: small things, for a model of their own that the lower tiers leave out from afar.
Shape VendingGoods(const VendingLook& look);

}  // namespace quillory
