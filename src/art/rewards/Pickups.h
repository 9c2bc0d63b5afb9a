#pragma once

#include "art/kit/Shape.h"

// The free things that wait on the corridor's bench for a player who watches an ad. Each stands on the origin, about
// half a metre wide, facing -z, with a red tag that says so.
namespace quillory::Pickups {

/// Bundles of banknotes stacked on a tray, with loose coins.
Shape CashStack();
/// A pyramid of toilet rolls, the prison's money, tied with a ribbon.
Shape TissuePile();
/// An open crate of blue energy cans, with a lightning bolt on its side.
Shape EnergyCrate();

}  // namespace quillory::Pickups
