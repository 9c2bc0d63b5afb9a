#pragma once

#include <deque>
#include <string_view>

#include "engine/terrain/TerrainChunk.h"
#include "engine/terrain/TerrainEdit.h"
#include "engine/terrain/TerrainStore.h"

namespace quillory {

/// Ground that can be dug, beginning as it was last persisted. Its chunk objects take this object's layer and tag when
/// they are made. The object may be moved, but not turned or scaled; points are given in the world.
class Terrain final : public Component {
 public:
  /// A chunk has got its first mesh, or another.
  Event<TerrainChunk&> onChunkMeshed;

  /// `fileName` is in the app's data folder.
  explicit Terrain(Ground ground, std::string_view fileName = "Terrain.db");

  /// Voxels, meshes and colliders have changed when it returns. Buffered edits are carried out first.
  void Edit(const TerrainEdit& edit);
  /// Buffered edits are carried out in order, one at the end of each frame.
  void EditBuffered(const TerrainEdit& edit) { buffered.push_back(edit); }

  /// Metres to the surface, negative in earth and rock. It is exact only at the surface, and levels off at four cells.
  float DistanceAt(Vec3 point) const { return grid.DistanceAt(transform.PointToLocal(point)); }
  bool IsSolid(Vec3 point) const { return DistanceAt(point) < 0; }

  /// Stores every edit so far, buffered ones too. A failure is logged, and the next call tries again.
  bool Persist();
  /// Forgets what is stored; the ground itself stays as it is until Reload.
  bool DeletePersisted();
  /// Back to what is stored, dropping every edit since.
  void Reload();

  std::vector<TerrainChunk*> Chunks() const { return object.FindAllInChildren<TerrainChunk>(); }
  const VoxelGrid& Voxels() const { return grid; }

 private:
  struct ChunkState {
    Ref<TerrainChunk> piece;  ///< Empty until the surface first passes through.
    bool isStale = true;
    bool isUnsaved = false;
  };

  void OnWake() override { MeshStaleChunks(); }
  void OnLateFrame() override;

  ChunkState& StateOf(Int3 chunk) { return states[grid.ChunkIndex(chunk)]; }
  void CarveNext();
  void CarveAllBuffered();
  void MeshStaleChunks();
  void Remesh(Int3 chunk);
  TerrainChunk& AddPiece(Int3 chunk);

  VoxelGrid grid;
  TerrainStore store;
  std::vector<ChunkState> states;
  std::deque<TerrainEdit> buffered;
};

}  // namespace quillory
