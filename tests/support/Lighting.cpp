/*
 * Takes a view twice, with the environment's blend at 0 for day and at 1 for night, and compares
 * the mean brightness of the two pictures. The blend is left at night afterwards.
 */
#include "support/Lighting.h"

#include "engine/render/Environment.h"
#include "support/PlayTest.h"

namespace quillory {
namespace {

float Brightness(const Bitmap& picture) {
  double sum = 0;
  for (const Rgba8 pixel : picture.pixels) sum += pixel.r + pixel.g + pixel.b;
  // The mean of the three colour channels from 0 to 1, leaving out alpha: a picture of pure red
  // gives 255 / 765, about 0.33.
  return static_cast<float>(sum / (3 * 255.0 * static_cast<double>(picture.pixels.size())));
}

}  // namespace

void ExpectWellLit(PlayTest& test, const std::string& room, const std::string& view) {
  Environment& environment = *test.Root().FindInChildren<Environment>();
  environment.blendFactor = 0;
  const float day = Brightness(test.Screenshot(room + "-day-" + view));
  environment.blendFactor = 1;
  const float night = Brightness(test.Screenshot(room + "-night-" + view));
  EXPECT_GT(day, 0.4f) << view;
  EXPECT_GT(night, 0.2f) << view;
  EXPECT_LT(night, day) << view;
}

}  // namespace quillory
