#pragma once

namespace quillory {

/// Reports give it as its number.
enum class DayPart { Morning = 1, Evening, Night };

}  // namespace quillory
