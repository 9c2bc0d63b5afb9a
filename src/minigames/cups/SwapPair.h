#pragma once

namespace quillory {

/// The list indices of the two cups swapped next, and of the one left out.
struct SwapPair {
  int startPos = 0;
  int endPos = 1;
  int remaningPos = 2;

  friend bool operator==(const SwapPair&, const SwapPair&) = default;
};

/// After a swap: `drawn`, a cup of the last pair, is swapped next with the one left out. When `drawn` is the one left
/// out, which a draw past the pair's end can give, the next swap names one cup twice and moves nothing.
constexpr SwapPair NextSwapPair(SwapPair last, int drawn) {
  int lowest = 0;
  while (lowest == drawn || lowest == last.remaningPos) ++lowest;
  return {.startPos = drawn, .endPos = last.remaningPos, .remaningPos = lowest};
}

}  // namespace quillory
