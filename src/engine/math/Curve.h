#pragma once

#include <vector>

namespace quillory {

/// A smooth function through keys, level before the first and after the last. Without keys it is 0.
class Curve {
 public:
  struct Key {
    float time = 0;
    float value = 0;
    float slope = 0;  ///< Value per unit of time at the key; 0 eases in and out.
  };

  Curve() = default;
  explicit Curve(std::vector<Key> keysInAnyOrder);
  /// From (0, 0) to (1, 1), level at both.
  static Curve EaseInOut() { return Curve({{0, 0}, {1, 1}}); }

  bool IsEmpty() const { return keys.empty(); }
  float At(float time) const;

 private:
  std::vector<Key> keys;
};

}  // namespace quillory
