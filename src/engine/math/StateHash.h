#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace quillory {

/// A 64-bit FNV-1a hash, for telling whether two states are the same. It is stored in files: do not change it.
class StateHash {
 public:
  /// By its bytes, so T must have no padding.
  template <class T>
  StateHash& Add(const T& plain) {
    for (const std::byte byte : std::as_bytes(std::span(&plain, 1))) {
      value = (value ^ std::to_integer<uint64_t>(byte)) * 0x100000001b3;
    }
    return *this;
  }

  uint64_t Value() const { return value; }

 private:
  uint64_t value = 0xcbf29ce484222325;
};

}  // namespace quillory
