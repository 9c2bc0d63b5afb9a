#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace quillory {

/// One of at most 32 named groups of objects that cameras and casts choose from. Starts as "Default".
class Layer {
 public:
  static constexpr int kCount = 32;

  Layer() = default;
  /// A name gets its number when it is first used.
  explicit Layer(std::string_view name);
  /// The layer of that name, if one has been used.
  static std::optional<Layer> Find(std::string_view name);

  int Index() const { return index; }
  const std::string& Name() const;
  bool operator==(const Layer&) const = default;

 private:
  int index = 0;
};

/// A set of layers. Starts empty.
class LayerMask {
 public:
  LayerMask() = default;
  LayerMask(Layer layer) : bits(1U << layer.Index()) {}
  LayerMask(std::initializer_list<Layer> layers) {
    for (const Layer layer : layers) bits |= LayerMask(layer).bits;
  }

  static LayerMask All() { return FromBits(~0U); }
  static LayerMask FromBits(uint32_t bits) {
    LayerMask mask;
    mask.bits = bits;
    return mask;
  }

  bool Has(Layer layer) const { return (bits & LayerMask(layer).bits) != 0; }
  LayerMask With(LayerMask other) const { return FromBits(bits | other.bits); }
  LayerMask Without(LayerMask other) const { return FromBits(bits & ~other.bits); }
  uint32_t Bits() const { return bits; }
  bool operator==(const LayerMask&) const = default;

 private:
  uint32_t bits = 0;
};

}  // namespace quillory
