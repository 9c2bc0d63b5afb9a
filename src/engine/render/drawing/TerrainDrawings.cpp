/*
 * Gives each terrain chunk in reach of the eye a drawing. Two caches outlast the picture: a look
 * for each renderer, which packs its four textures into one, and a mesh for each chunk, made again
 * when the chunk's revision differs. Entries whose source is gone are dropped first, then the
 * running renderers are walked and the caches filled as needed. Drawings point into the cached
 * looks, so they must not outlive them.
 */
#include "engine/render/drawing/TerrainDrawings.h"

#include <span>

#include "engine/render/TerrainRenderer.h"
#include "engine/render/drawing/Culler.h"
#include "engine/render/lighting/PointLight.h"
#include "engine/terrain/Terrain.h"

namespace quillory {
namespace {

/// Metres to the side from which a hole in the floor shows no more than its rim; deeper chunks are left out.
constexpr float kSightIntoHoles = 4;
constexpr float kRimDepth = 1.5f;  ///< Metres.

float Brightness(Rgba8 pixel) { return Dot(Rgb(pixel.ToColor()), kOne); }

/// The straight line that best fits the bitmap's colours by their brightness, from its darkest pixel to its palest.
struct ColorRamp {
  // Takes two passes, since the offsets in the second are measured from the mean of the first. The
  // slope is that of least squares: colour offset times brightness offset, summed, over the sum of
  // the squared brightness offsets.
  explicit ColorRamp(const Bitmap& bitmap) {
    const auto count = static_cast<float>(bitmap.pixels.size());
    Vec3 mean;
    for (const Rgba8 pixel : bitmap.pixels) mean += Rgb(pixel.ToColor()) / count;
    const float middle = Dot(mean, kOne);
    Vec3 slope;
    // Not quite 0, so that a bitmap of a single colour does not divide by zero; its slope is then
    // nothing, and both ends come out as the mean.
    float spread = 1e-6f;
    for (const Rgba8 pixel : bitmap.pixels) {
      const float offset = Brightness(pixel) - middle;
      slope += (Rgb(pixel.ToColor()) - mean) * offset;
      spread += offset * offset;
      darkest = std::min(darkest, Brightness(pixel));
      palest = std::max(palest, Brightness(pixel));
    }
    dark = mean + slope / spread * (darkest - middle);
    pale = mean + slope / spread * (palest - middle);
  }

  // Brightness adds up three channels and so runs from 0 to 3. Each search starts at the opposite
  // end, which leaves the result to the pixels.
  float darkest = 3;
  float palest = 0;
  Vec3 dark;
  Vec3 pale;
};

/// Those of the terrain's faces that lie flat on its untouched top wholly outside the renderer's openings, when a floor
/// covers the top.
std::vector<bool> CoveredFaces(const TerrainMesh& surface, const TerrainRenderer& renderer, const Mat4& toWorld) {
  std::vector<bool> covered(surface.indices.size() / 3);
  const auto* terrain = renderer.object.Find<Terrain>();
  if (!renderer.isTopCovered || !terrain) return covered;
  const float top = terrain->Voxels().EarthBounds().max.y;
  const float tolerance = terrain->Voxels().CellSize() * 0.01f;
  for (size_t face = 0; face < covered.size(); ++face) {
    Bounds extent;
    for (size_t corner = 0; corner < 3; ++corner) extent.Include(surface.positions[surface.indices[face * 3 + corner]]);
    // Still in the terrain's own space. If even the lowest corner is within a hundredth of a cell
    // of the top, the whole face lies flat there; the sides of a hole reach lower and are kept.
    if (extent.min.y < top - tolerance) continue;
    extent = extent.Transformed(toWorld);
    // Only x and z are compared, and a face that merely touches an opening is kept. Without any
    // openings, all of the flat top is left out.
    covered[face] = std::ranges::none_of(renderer.topOpenings, [&](const Bounds& opening) {
      return extent.min.x <= opening.max.x && opening.min.x <= extent.max.x && extent.min.z <= opening.max.z &&
             opening.min.z <= extent.max.z;
    });
  }
  return covered;
}

/// Only the faces that are not left out, and their vertices.
Mesh ToMesh(const TerrainMesh& surface, const std::vector<bool>& leftOut) {
  Mesh mesh;
  std::unordered_map<uint32_t, uint32_t> newIndices;
  for (size_t face = 0; face < leftOut.size(); ++face) {
    if (leftOut[face]) continue;
    for (const uint32_t i : std::span(surface.indices).subspan(face * 3, 3)) {
      const auto [entry, isNew] = newIndices.try_emplace(i, static_cast<uint32_t>(mesh.vertices.size()));
      if (isNew) {
        const Vec4 shares = surface.textureWeights[i];
        mesh.vertices.push_back({.position = surface.positions[i],
                                 .normal = surface.normals[i],
                                 .color = Rgba8::From({shares.x, shares.y, shares.z, shares.w})});
      }
      mesh.indices.push_back(entry->second);
    }
  }
  return mesh;
}

}  // namespace

EarthLook::EarthLook(const TerrainRenderer& renderer) : source(renderer) {
  constexpr std::array kChannels{&Rgba8::r, &Rgba8::g, &Rgba8::b, &Rgba8::a};
  Int2 size(1);
  // Each axis grows to the largest of the textures, so 256 by 64 and 128 by 128 are packed at 256
  // by 128.
  for (const TexturePtr& texture : renderer.textures) size = texture ? glm::max(size, texture->size) : size;

  Bitmap packed(size.x, size.y);
  for (int i = 0; i < 4; ++i) {
    const Bitmap bitmap = renderer.textures[i] ? renderer.textures[i]->Paint() : Bitmap(1, 1, kWhite);
    const ColorRamp ramp(bitmap);
    darkColors[i] = Vec4(ramp.dark, 1);
    paleColors[i] = Vec4(ramp.pale, 1);
    for (int y = 0; y < size.y; ++y) {
      for (int x = 0; x < size.x; ++x) {
        // Smaller bitmaps are stretched to the common size by whole-number division: with 64
        // pixels spread over 256, x = 10 reads column 2.
        const float brightness = Brightness(bitmap.At(x * bitmap.width / size.x, y * bitmap.height / size.y));
        // Each texture keeps one channel only, its place between its darkest and palest pixel; the
        // two end colours stored above hold what is needed to tint it again.
        packed.At(x, y).*kChannels[i] = Rgba8::Byte(InverseLerp(ramp.darkest, ramp.palest, brightness));
      }
    }
  }
  // The painter holds its own copy of the pixels, because it may run long after this constructor
  // has returned.
  shades = std::make_shared<Texture>(
      size, [packed] { return packed; }, Texture::Wrap::Repeat);
}

void TerrainDrawings::Add(Vec3 eye, Drawings& drawings) {
  // The caches are keyed by address, which a new object may take over from a dead one, so stale
  // entries have to go before any lookup.
  std::erase_if(looks, [](const auto& entry) { return !entry.second.source; });
  std::erase_if(chunks, [](const auto& entry) { return !entry.second.source; });

  for (const TerrainRenderer* renderer : TerrainRenderer::Running()) {
    // The look is built, and its textures painted, only if the renderer has none yet.
    const EarthLook& look = looks.try_emplace(renderer, *renderer).first->second;
    const float rim = renderer->transform.Position().y - kRimDepth;
    for (const TerrainChunk* source : renderer->object.FindAllInChildren<TerrainChunk>()) {
      const Mat4& matrix = source->transform.Matrix();
      const Chunk& chunk = Current(*source, *renderer, matrix);
      const Bounds bounds = chunk.bounds.Transformed(matrix);
      if (bounds.IsEmpty()) continue;
      // The eye is brought to the height of the chunk's top, so that only the distance to the side
      // counts. With the renderer at height 0 the rim is at -1.5: seen from above, a chunk whose
      // top is at -3 is left out from 5 m aside but drawn from 3 m.
      const bool isHidden =
          eye.y > rim && bounds.max.y < rim && Distance({eye.x, bounds.max.y, eye.z}, bounds) > kSightIntoHoles;
      if (!isHidden)
        drawings.push_back({.mesh = chunk.mesh,
                            .material = material,
                            .bounds = bounds,
                            .layer = source->object.GetLayer(),
                            .matrix = matrix,
                            .earth = &look});
    }
  }
}

const TerrainDrawings::Chunk& TerrainDrawings::Current(const TerrainChunk& source, const TerrainRenderer& renderer,
                                                       const Mat4& toWorld) {
  Chunk& chunk = chunks[&source];
  // The lookup above makes an empty entry for a new chunk, which the missing mesh gives away. A
  // chunk with no faces left still stores its empty mesh, so it is not built again for each
  // picture.
  if (!chunk.mesh || chunk.revision != source.Revision()) {
    const MeshPtr mesh = std::make_shared<Mesh>(ToMesh(source.Mesh(), CoveredFaces(source.Mesh(), renderer, toWorld)));
    chunk = {source, source.Revision(), mesh, mesh->Measure()};
  }
  return chunk;
}

}  // namespace quillory
