/*
 * Computes the particles' textures by formula. A colour function maps a point to a colour,
 * SpriteMaterial samples it at the middle of each pixel, and every accessor keeps its material in
 * a static, built on the first call and shared by all later ones. A change made through the
 * returned pointer therefore shows wherever that material is used.
 */
#include "art/effects/EffectMaterials.h"

#include "art/Palette.h"

namespace quillory {
namespace {

constexpr int kPixels = 128;

// `colorAt` is given points from (-1, -1) to (1, 1).
MaterialPtr SpriteMaterial(Color (*colorAt)(Vec2), bool isLit, Texture::Wrap wrap = Texture::Wrap::Clamp) {
  // Holds a copy of the function pointer, so the painter stays valid after SpriteMaterial has
  // returned.
  const auto paint = [colorAt] {
    Bitmap bitmap(kPixels, kPixels);
    for (int y = 0; y < kPixels; ++y) {
      for (int x = 0; x < kPixels; ++x)
        bitmap.At(x, y) = Rgba8::From(colorAt((Vec2(x, y) + 0.5f) * (2.f / kPixels) - 1.f));
    }
    return bitmap;
  };
  auto material = std::make_shared<Material>();
  material->texture = std::make_shared<Texture>(Int2(kPixels), paint, wrap);
  material->blend = Blend::Transparent;
  material->isLit = isLit;
  return material;
}

Color Puff(Vec2 point) {
  constexpr Vec3 kLobes[] = {{0, 0, 0.62f},        {0.45f, 0.2f, 0.42f},   {-0.05f, 0.5f, 0.42f},
                             {-0.5f, 0.12f, 0.4f}, {-0.25f, -0.45f, 0.4f}, {0.35f, -0.4f, 0.36f}};
  // How far the point lies inside the lobe that covers it deepest. The lobes end within 0.95 of
  // the middle, soft edge included, so the border stays clear.
  float depth = -1;
  for (const Vec3& lobe : kLobes) depth = std::max(depth, lobe.z - Distance(point, Vec2(lobe)));
  return kWhite.Shaded(Lerp(0.84f, 1.f, depth * 4)).WithAlpha(SmoothStep(-0.03f, 0.12f, depth));
}

Color Spark(Vec2 point) {
  // A power below 1 pulls the sides in: the star reaches 1 along an axis, but on a diagonal only
  // about 0.315 in x and y.
  const float reach = std::pow(std::abs(point.x), 0.6f) + std::pow(std::abs(point.y), 0.6f);
  return kWhite.WithAlpha(std::max(SmoothStep(1, 0.9f, reach), 0.5f * SmoothStep(0.8f, 0, Length(point))));
}

Color Arrowhead(Vec2 point) {
  // 0.78 is about 1 / sqrt(1 + 0.8 * 0.8), which turns the sideways distance into one square to
  // the slanted arm.
  const float fromSpine = std::abs(point.x - 0.32f + 0.8f * std::abs(point.y)) * 0.78f;
  const float depth = std::min(0.33f - fromSpine, 0.92f - std::abs(point.y));
  const Color color = Lerp(Palette::kRust, Palette::kYellow, SmoothStep(0.07f, 0.1f, depth));
  return color.WithAlpha(SmoothStep(0, 0.03f, depth));
}

}  // namespace

const MaterialPtr& PuffMaterial() {
  static const MaterialPtr kMaterial = SpriteMaterial(Puff, true);
  return kMaterial;
}

const MaterialPtr& FlameMaterial() {
  static const MaterialPtr kMaterial = SpriteMaterial(Puff, false);
  return kMaterial;
}

const MaterialPtr& SparkMaterial() {
  static const MaterialPtr kMaterial = SpriteMaterial(Spark, false);
  return kMaterial;
}

const MaterialPtr& ChunkMaterial() {
  static const MaterialPtr kMaterial = std::make_shared<Material>();
  return kMaterial;
}

const MaterialPtr& GuideArrowMaterial() {
  static const MaterialPtr kMaterial = SpriteMaterial(Arrowhead, false, Texture::Wrap::Repeat);
  return kMaterial;
}

}  // namespace quillory
