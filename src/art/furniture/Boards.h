#pragma once

#include "art/kit/Shape.h"

// Things to read, facing -z.
namespace quillory {

inline constexpr Vec2 kStatsBoardSize{0.7f, 0.5f};

/// A handwritten letter behind its envelope, which says to read it. It stands on y = 0, leant back against z = 0.
Shape ProppedLetter();
/// A framed chalkboard on which somebody keeps score of himself. Its thick frame stands on a
/// wall at z = 0, clear of a rail along it; it is centred on the origin.
Shape StatsBoard();

}  // namespace quillory
