#pragma once

namespace quillory {

/// Lunch is on and its countdown has run out: the hall's people and games take visitors.
bool IsLunchHallOpen();

}  // namespace quillory
