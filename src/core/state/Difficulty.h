#pragma once

namespace quillory {

/// Of a bet game; the stake sets it.
enum class Difficulty { Easy, Medium, Hard };

}  // namespace quillory
