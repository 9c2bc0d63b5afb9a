#pragma once

#include "core/interaction/Interactable.h"

namespace quillory {

/// Marks the cups' table as a thing of the hall; it does nothing of its own.
class CupsInteractable : public Interactable {};

}  // namespace quillory
