/*
 * Checks that patterns match one tile further on, and that pieces of lettering share a material
 * until its texture is painted.
 */
#include <gtest/gtest.h>

#include "art/textures/Lettering.h"
#include "art/textures/Patterns.h"

namespace quillory {
namespace {

TEST(Patterns, RepeatWithoutASeam) {
  const auto sample = [](Vec2 uv) {
    const Patch brick = Courses(Wobbled(uv, 7, 0.02f, 1), {4, 8}, 0.5f, 0.01f);
    const Patch stone = Cobbles(uv, {3, 7}, 2);
    // The ids are compared as well, since a brick or stone cut by the edge must be the same one on
    // both sides.
    return std::vector{Clouds(uv, {3, 5}, 3), Spots(uv, 9, 1, 4), brick.inset,
                       Scatter(brick.id),     stone.inset,        Scatter(stone.id)};
  };
  for (float along = 0.013f; along < 1; along += 0.037f) {
    // Each pair lies exactly one tile apart, just beside an edge: -0.03 and 0.97 across, then 0.03
    // and 1.03 along the other axis.
    for (const auto& [from, to] :
         {std::pair{Vec2(-0.03f, along), Vec2(0.97f, along)}, {{along, 0.03f}, {along, 1.03f}}}) {
      const std::vector<float> here = sample(from);
      const std::vector<float> aTileOn = sample(to);
      for (size_t i = 0; i < here.size(); ++i) EXPECT_NEAR(here[i], aTileOn[i], 2e-3f) << i << " at " << along;
    }
  }
}

TEST(Lettering, SharesASheetUntilThatHasBeenPainted) {
  const auto sheetOf = [](const std::string& text) { return Lettering(text, {1, 0.3f}).Parts().front().material; };
  const MaterialPtr first = sheetOf("ONE");
  EXPECT_EQ(sheetOf("TWO"), first);

  // Painting closes the sheet to new text, while text that is already on it still finds it.
  first->texture->Paint();
  EXPECT_EQ(sheetOf("ONE"), first);
  EXPECT_NE(sheetOf("THREE"), first);
}

}  // namespace
}  // namespace quillory
