/*
 * Turns a model into coloured samples on the CPU. The model's Draw picks the order of the parts,
 * the part's Draw moves the mesh and paints its texture, and the triangle's Draw tests samples for
 * cover and depth before it asks Shade for a colour. Colour and depth stay in `samples` from one
 * Draw to the next, and no method resets them, so a fresh picture needs a fresh Rasteriser.
 */
#include "art/ui/Rasteriser.h"

#include <optional>

namespace quillory {
namespace {

bool IsSolid(const Material& material) { return material.blend == Blend::Opaque || material.blend == Blend::Cutout; }

/// Twice the area; positive when the corners run anticlockwise.
float SignedArea(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

Color Texel(const Bitmap& texture, Texture::Wrap wrap, Vec2 uv) {
  const Int2 size(texture.width, texture.height);
  // Repeat drops the whole part: 1.25 becomes 0.25, which is texel 16 of 64. The clamp below
  // catches a coordinate of exactly 1, which would give texel 64 and read past the end.
  const Vec2 within = wrap == Texture::Wrap::Repeat ? glm::fract(uv) : uv;
  const Int2 at = glm::clamp(Int2(within * Vec2(size)), Int2(0), size - 1);
  return texture.At(at.x, at.y).ToColor();
}

/// A warm light from the top left, cool shade, and a glint on what is polished.
Color UnderStudioLight(Color color, Vec3 normal, float gloss) {
  static const Vec3 toLight = Normalized({-0.45f, 0.75f, -0.55f});
  // With no perspective the view direction is the same everywhere, so one halfway vector serves
  // all samples.
  static const Vec3 halfway = Normalized(toLight - kForward);
  // A surface side-on to the light has a dot of 0 and a factor of 0.46, so it sits about midway
  // between shade and light.
  const Color light = Lerp(Color{0.58f, 0.58f, 0.74f}, Color{1.16f, 1.13f, 1.06f}, Dot(normal, toLight) * 0.7f + 0.46f);
  const float glint = std::pow(Clamp01(Dot(normal, halfway)), 28.f) * (0.08f + 0.6f * gloss);
  return color * light + Color{glint, glint, glint, 0};
}

/// The colour at a point of a triangle, whose vertices' values `mixed` blends; nothing where a cutout leaves a hole.
template <class Mixed>
std::optional<Color> Shade(const Mixed& mixed, const Material& material, const Bitmap& texture, bool facesAway) {
  // `mixed` calls its argument through std::invoke, so it takes a lambda as well as a pointer to a
  // member.
  Color color = material.tint * mixed([](const Vertex& v) { return v.color.ToColor(); });
  if (material.texture)
    color = color * Texel(texture, material.texture->wrap, mixed(&Vertex::uv) + material.textureOffset);
  if (material.blend == Blend::Cutout && color.a <= 0.5f) return std::nullopt;
  if (!material.isLit) return color;
  // Blending shortens normals, hence the new normalizing. The back of a two-sided surface is lit
  // as if it faced the viewer.
  const Vec3 normal = Normalized(mixed(&Vertex::normal)) * (facesAway ? -1.f : 1.f);
  return Lerp(UnderStudioLight(color, normal, mixed(&Vertex::gloss) / 255), color, mixed(&Vertex::glow) / 255);
}

}  // namespace

void Rasteriser::Draw(const Model& model, const Mat4& toSamples) {
  // See-through parts come second, so that they blend over finished solid ones. Among themselves
  // they blend in the order of the model's parts.
  for (const bool solid : {true, false}) {
    for (const Model::Part& part : model.parts) {
      if (IsSolid(*part.material) == solid) Draw(part, toSamples);
    }
  }
}

void Rasteriser::Draw(const Model::Part& part, const Mat4& toSamples) {
  // A copy, since the part's own mesh must not be moved into sample space.
  Mesh mesh = *part.mesh;
  mesh.Apply(toSamples);
  // Painted once for the part, not for each triangle. The empty bitmap is not read, because Shade
  // checks `material.texture` first.
  const Bitmap texture = part.material->texture ? part.material->texture->Paint() : Bitmap();
  for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    const auto corner = [&](size_t n) { return mesh.vertices[mesh.indices[i + n]]; };
    Draw({corner(0), corner(1), corner(2)}, *part.material, texture);
  }
}

void Rasteriser::Draw(const Triangle& triangle, const Material& material, const Bitmap& texture) {
  const Vec2 a = triangle[0].position, b = triangle[1].position, c = triangle[2].position;
  const float area = SignedArea(a, b, c);
  const bool facesAway = area > 0;
  // An area of 0 has to go here, as the weights below are divided by it.
  if (area == 0 || (facesAway && !material.isTwoSided)) return;

  // At does not check its point, so the box is cut to the square. For a triangle well outside,
  // `high` falls below `low` and nothing runs.
  const Int2 low = glm::max(Int2(glm::min(a, glm::min(b, c))), 0);
  const Int2 high = glm::min(Int2(glm::max(a, glm::max(b, c))), side - 1);
  for (int y = low.y; y <= high.y; ++y) {
    for (int x = low.x; x <= high.x; ++x) {
      const Vec2 p = Vec2(x, y) + 0.5f;
      // Each weight is the share of the area opposite its corner, and inside the triangle they add
      // up to 1. For (0,0), (4,0), (0,4) and the point (1,1) they are 8/16, 4/16 and 4/16.
      // Dividing by the signed area makes them positive inside for either winding.
      const Vec3 weights = Vec3(SignedArea(p, b, c), SignedArea(p, c, a), SignedArea(p, a, b)) / area;
      if (weights.x < 0 || weights.y < 0 || weights.z < 0) continue;
      const auto mixed = [&](auto of) {
        const auto share = [&](int i) { return std::invoke(of, triangle[i]) * weights[i]; };
        return share(0) + share(1) + share(2);
      };
      Sample& sample = At({x, y});
      const float depth = mixed(&Vertex::position).z;
      if (depth >= sample.depth) continue;
      const std::optional<Color> color = Shade(mixed, material, texture, facesAway);
      // Leaves before the depth is written, so what lies behind a cutout's hole can still be
      // drawn.
      if (!color) continue;
      // Blending towards an alpha of 1 keeps the sample premultiplied: a colour of alpha 0.25 over
      // a clear sample leaves a quarter of the colour and an alpha of 0.25.
      sample.color = Lerp(sample.color, color->WithAlpha(1), IsSolid(material) ? 1 : color->a);
      // See-through surfaces leave the depth alone, so another one behind them is still blended
      // in.
      if (IsSolid(material)) sample.depth = depth;
    }
  }
}

}  // namespace quillory
