/*
 * Paints the day and night skies into bitmaps that cover every direction, one pixel per equal step
 * of turn and height. A Panorama starts as a gradient, and clouds, stars and moon are then stamped
 * over it in degrees, so whatever is painted later covers what came before. The random streams
 * have fixed seeds, which makes the same sky come out each time. The paint functions are handed to
 * the textures and not called here.
 */
#include "art/sky/Skies.h"

#include "engine/math/Random.h"

namespace quillory {
namespace {

constexpr Int2 kSize{2048, 1024};
// Also 360 / kSize.x, because the picture is twice as wide as high; Stamp relies on this when it
// uses one scale for both axes.
constexpr float kPixel = 180.f / kSize.y;  ///< Degrees.

/// A picture of every direction, painted in degrees.
class Panorama {
 public:
  Panorama(Color horizon, Color middle, Color zenith) {
    for (int y = 0; y < kSize.y; ++y) {
      const float height = HeightOf(y);
      const Color color = Lerp(Lerp(horizon, middle, SmoothStep(-4, 24, height)), zenith, SmoothStep(12, 75, height));
      std::fill_n(&bitmap.At(0, y), kSize.x, Rgba8::From(color));
    }
  }

  /// Lays `paint(offset)` over a square of `reach` degrees either way round `center`, without the panorama's stretch.
  template <class Paint>
  void Stamp(Vec3 center, float reach, Paint paint) {
    // `center` must have length 1, since its height is read with an arcsine. Row 0 is straight
    // down and the last row straight up.
    const Quat toLocal = Inverse(LookRotation(center));
    const float height = Degrees(std::asin(center.y));
    // Columns crowd together towards the poles, so the stamp must span more of them there. At
    // height 60 with a reach of 10 the worst row is at 70 degrees, where the cosine is 0.34, and
    // the half width becomes about 29 degrees.
    const float squeeze = std::cos(Radians(std::min(std::abs(height) + reach, 90.f)));
    const Int2 middle(Vec2(Degrees(std::atan2(center.x, center.z)) + 180, height + 90) / kPixel);
    // The limit of 179 degrees keeps the width at 2039 columns, below the 2048 of a row, so no
    // pixel is blended twice.
    const Int2 half(std::min(reach / std::max(squeeze, 0.001f), 179.f) / kPixel + 1, reach / kPixel + 1);

    for (int y = std::max(middle.y - half.y, 0); y <= std::min(middle.y + half.y, kSize.y - 1); ++y) {
      const float rise = std::sin(Radians(HeightOf(y)));
      const float run = std::cos(Radians(HeightOf(y)));
      for (int x = middle.x - half.x; x <= middle.x + half.x; ++x) {
        const float turn = Radians((static_cast<float>(x) + 0.5f) * kPixel - 180);
        // Turned into the stamp's own frame, a direction near the center has x and y close to its
        // angle in radians, which Degrees(1) scales to degrees.
        const Color color = paint(Vec2(toLocal * Vec3(std::sin(turn) * run, rise, std::cos(turn) * run)) * Degrees(1));
        // Columns wrap round, so a stamp may cross the left or right border; rows were clamped by
        // the loop.
        Rgba8& pixel = bitmap.At((x + kSize.x) % kSize.x, y);
        if (color.a > 0) pixel = Rgba8::From(Lerp(pixel.ToColor(), color.WithAlpha(1), color.a));
      }
    }
  }

  Bitmap bitmap{kSize.x, kSize.y};

 private:
  static float HeightOf(int row) { return (static_cast<float>(row) + 0.5f) * kPixel - 90; }
};

Vec3 Direction(float height, float turn) { return Euler(-height, turn, 0) * kForward; }

/// 1 inside an edge and 0 outside it.
float Within(float degreesOutside) { return SmoothStep(kPixel, -kPixel, degreesOutside); }

/// A row of round puffs, tallest in the middle, on a flat and shaded base.
void AddCloud(Panorama& sky, Vec3 center, float size, Color top, Color base, RandomStream& random) {
  // With these ranges no puff reaches further than about 0.98 of `size` from the center, so a
  // stamp of reach `size` doesn't cut it off.
  std::array<Vec3, 7> puffs;  // x, y and radius.
  for (size_t i = 0; i < puffs.size(); ++i) {
    const float x = (static_cast<float>(i) - 3) / 4 + random.Range(-0.05f, 0.05f);
    const float radius = (0.36f - 0.26f * std::abs(x)) * random.Range(0.7f, 1.15f);
    puffs[i] = Vec3(x, radius * random.Range(0.3f, 0.8f), radius) * size;
  }
  sky.Stamp(center, size, [&](Vec2 point) {
    if (point.y < -kPixel) return kClear;
    float outside = kInfinity;
    float outsideLit = kInfinity;
    for (const Vec3& puff : puffs) {
      outside = std::min(outside, Distance(point, Vec2(puff)) - puff.z);
      // The same puffs, moved up and to the left by a part of their radius: what lies inside them
      // is lit, and the rest falls into shade.
      outsideLit = std::min(outsideLit, Distance(point, Vec2(puff) + Vec2(-0.2f, 0.55f) * puff.z) - puff.z);
    }
    const float lit = 0.55f * SmoothStep(size * 0.04f, -size * 0.04f, outsideLit) + 0.45f * point.y / (size * 0.3f);
    const Color color = Lerp(base, top, lit);
    // The larger of the two distances keeps what is inside the puffs and also above the base line.
    return color.WithAlpha(color.a * Within(std::max(outside, -point.y)));
  });
}

void AddClouds(Panorama& sky, int count, Color top, Color base) {
  constexpr float kGoldenAngle = 137.5f;  // Spreads them evenly without rows.
  RandomStream random(5);
  for (int i = 0; i < count; ++i) {
    const float share = static_cast<float>(i) / static_cast<float>(count);
    // Clouds crowd near the horizon and thin out above: with 38 of them, number 19 has a share of
    // 0.5 and stands at 22.5 degrees.
    const float height = 3 + 30 * share + 36 * share * share * share;
    const float size = Lerp(8.f, 15.f, share * 2) * random.Range(0.7f, 1.1f);
    AddCloud(sky, Direction(height, static_cast<float>(i) * kGoldenAngle), size, top, base, random);
  }
}

void AddStars(Panorama& sky) {
  RandomStream random(9);
  for (int i = 0; i < 900; ++i) {
    // The arcsine of an even spread gives each patch of sky the same number of stars; even heights
    // would crowd them at the zenith.
    const float height = Degrees(std::asin(random.Range(0.03f, 0.995f)));
    // The sixth power keeps most stars near the smallest radius and lets a few grow towards 0.4.
    const float radius = 0.16f + 0.24f * std::pow(random.Value(), 6.f);
    const Color tone = Lerp(Color::Hex(0xbcd4ff), Color::Hex(0xfff2cf), random.Value());
    const float strength = SmoothStep(0, 18, height) * random.Range(0.6f, 1.3f);
    sky.Stamp(Direction(height, random.Range(0.f, 360.f)), radius,
              [&](Vec2 point) { return tone.WithAlpha(strength * SmoothStep(radius, radius / 4, Length(point))); });
  }
}

void AddMoon(Panorama& sky, Vec3 center) {
  constexpr float kRadius = 4.5f;
  constexpr Vec3 kCraters[] = {{-1.5f, 1.4f, 1.1f}, {1.7f, 0.3f, 0.7f}, {-0.2f, -2.1f, 0.9f}, {1.2f, 2.6f, 0.45f}};
  sky.Stamp(center, 18,
            [](Vec2 point) { return Color::Hex(0x9db8ff, 0.45f * std::pow(InverseLerp(17, 3, Length(point)), 3.f)); });
  sky.Stamp(center, kRadius + 1, [&](Vec2 point) {
    // Shades what lies outside a disc shifted up and left, which leaves a dim crescent at the
    // lower right.
    float shade = Within(kRadius - Distance(point, {-0.8f, 0.5f}));
    for (const Vec3& crater : kCraters) shade += Within(Distance(point, Vec2(crater)) - crater.z);
    return Lerp(Color::Hex(0xfffbe6), Color::Hex(0xd5dcec), shade).WithAlpha(Within(Length(point) - kRadius));
  });
}

Bitmap PaintDay() {
  Panorama sky(Color::Hex(0xdff1fa), Color::Hex(0x7fcbf7), Color::Hex(0x3d93e8));
  AddClouds(sky, 38, kWhite, Color::Hex(0xc4dcf6));
  // A member isn't moved on return by itself, so without std::move the whole bitmap would be
  // copied.
  return std::move(sky.bitmap);
}

Bitmap PaintNight(Vec3 moonlight) {
  Panorama sky(Color::Hex(0x3d4585), Color::Hex(0x1d2862), Color::Hex(0x0e1438));
  AddStars(sky);
  AddClouds(sky, 13, Color::Hex(0x56659f), Color::Hex(0x2f3a74));
  // The moon stands where its light comes from, hence the minus, and comes last so that no cloud
  // covers it.
  AddMoon(sky, -Normalized(moonlight));
  return std::move(sky.bitmap);
}

}  // namespace

const TexturePtr& DaySky() {
  static const TexturePtr sky = std::make_shared<Texture>(kSize, PaintDay, Texture::Wrap::Repeat);
  return sky;
}

TexturePtr NightSky(Vec3 moonlight) {
  // Each call makes a new texture with its own copy of `moonlight`, unlike DaySky, which shares
  // one.
  return std::make_shared<Texture>(kSize, std::bind_front(PaintNight, moonlight), Texture::Wrap::Repeat);
}

}  // namespace quillory
