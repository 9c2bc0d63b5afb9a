#pragma once

#include "services/rewards/BankUI.h"

namespace quillory {

/// Tissues or cash for a video, as the rewards pay them.
BankUI& BuildBankPanel(SceneObject& parent);

}  // namespace quillory
