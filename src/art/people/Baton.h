#pragma once

#include "engine/render/Model.h"

namespace quillory {

/// Lies along z with its handle at the origin, ready for Person::Hold.
const Model& BatonModel();

}  // namespace quillory
