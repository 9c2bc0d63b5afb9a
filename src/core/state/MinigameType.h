#pragma once

namespace quillory {

/// The games of the lunch hall.
enum class MinigameType { HiLowCard, SlapGame, ShuffleCups, GymGame };

}  // namespace quillory
