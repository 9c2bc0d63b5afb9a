#pragma once

#include "engine/render/drawing/Drawing.h"
#include "engine/scene/Ref.h"

namespace quillory {

class TerrainChunk;
class TerrainRenderer;

/// A TerrainRenderer's look in the form that earth.glsl reads.
struct EarthLook {
  explicit EarthLook(const TerrainRenderer& renderer);

  Ref<const TerrainRenderer> source;
  TexturePtr shades;  ///< A texture in each channel: 0 stands for its dark colour, 1 for its pale one.
  Mat4 darkColors;    ///< One in each column.
  Mat4 paleColors;
};

/// Keeps a mesh for each chunk of every TerrainRenderer's terrain.
class TerrainDrawings {
 public:
  /// Adds the chunks that may show from `eye`. They are good until the next call.
  void Add(Vec3 eye, Drawings& drawings);

 private:
  struct Chunk {
    Ref<const TerrainChunk> source;
    uint32_t revision = 0;
    MeshPtr mesh;
    Bounds bounds;
  };

  const Chunk& Current(const TerrainChunk& source, const TerrainRenderer& renderer, const Mat4& toWorld);

  std::unordered_map<const TerrainRenderer*, EarthLook> looks;
  std::unordered_map<const TerrainChunk*, Chunk> chunks;
  MaterialPtr material = std::make_shared<Material>();
};

}  // namespace quillory
