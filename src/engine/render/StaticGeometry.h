#pragma once

#include "engine/scene/Component.h"

namespace quillory {

/// Promises that the models at and below its object never move or change. They are merged into a few batches, stop
/// the light of fixed lamps and darken the corners round them. Hiding or showing one is allowed, but has all of that
/// worked out again: keep doors, pickups and whatever has an Outline elsewhere. So has disabling it, which lets its
/// models move meanwhile.
class StaticGeometry : public Component {};

}  // namespace quillory
