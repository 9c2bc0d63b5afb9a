#pragma once

namespace quillory {

/// How finely a figure is modelled. The coarse one, for far off and the lowest tier, keeps the outline, the colours,
/// the eyes and the hands' grip, and leaves out what is only a few centimetres across.
enum class Detail { Full, Coarse };

/// `full` for a figure modelled in full and `coarse` for the other: a count of sides, a part that may go.
template <class T>
T ByDetail(Detail detail, T full, T coarse) {
  return detail == Detail::Full ? full : coarse;
}

}  // namespace quillory
