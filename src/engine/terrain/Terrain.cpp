/*
 * Queues edits, carves them into the voxel grid and turns the result into chunk meshes and
 * colliders. CarveNext applies the oldest edit and sets flags: isUnsaved for chunks whose voxels
 * changed, isStale for those whose mesh may differ. MeshStaleChunks then works off isStale and
 * Persist isUnsaved, so several edits carved in a row share one remeshing.
 */
#include "engine/terrain/Terrain.h"

#include <fmt/format.h>

#include "engine/app/App.h"
#include "engine/physics/MeshCollider.h"
#include "engine/terrain/Mesher.h"

namespace quillory {

Terrain::Terrain(Ground ground, std::string_view fileName)
    : grid(std::move(ground)), store(App::Current().DataFolder() / fileName), states(grid.Chunks().Count()) {
  store.Load(grid);
}

void Terrain::Edit(const TerrainEdit& edit) {
  EditBuffered(edit);
  CarveAllBuffered();
}

bool Terrain::Persist() {
  CarveAllBuffered();
  std::vector<Int3> unsaved = grid.HeldChunks();
  // Held chunks that came from the file and have not changed since need no writing.
  std::erase_if(unsaved, [this](Int3 chunk) { return !StateOf(chunk).isUnsaved; });
  if (!store.Save(grid, unsaved)) return false;
  for (const Int3& chunk : unsaved) StateOf(chunk).isUnsaved = false;
  return true;
}

bool Terrain::DeletePersisted() {
  if (!store.DeleteAll()) return false;
  // The file no longer has these, so the next Persist must write them again.
  for (const Int3& chunk : grid.HeldChunks()) StateOf(chunk).isUnsaved = true;
  return true;
}

void Terrain::Reload() {
  buffered.clear();
  store.Load(grid);
  // Naming only the piece puts the flags back to their defaults: every chunk stale, none unsaved.
  for (ChunkState& state : states) state = {.piece = state.piece};
  MeshStaleChunks();
}

void Terrain::OnLateFrame() {
  if (buffered.empty()) return;
  CarveNext();
  MeshStaleChunks();
}

void Terrain::CarveNext() {
  TerrainEdit edit = buffered.front();
  buffered.pop_front();
  edit.brush.position = transform.PointToLocal(edit.brush.position);
  const EditedSamples edited = ApplyEdit(grid, edit);
  for (const Int3& sample : edited.changed) StateOf(VoxelGrid::ChunkOf(sample)).isUnsaved = true;
  // Most of an edit's samples lie too deep in the earth or the air for any mesh to read them.
  for (const Int3& chunk : ChunksReshaped(grid, edited.changed, edited.flipped)) StateOf(chunk).isStale = true;
}

void Terrain::CarveAllBuffered() {
  while (!buffered.empty()) CarveNext();
  MeshStaleChunks();
}

void Terrain::MeshStaleChunks() {
  grid.Chunks().ForEach([this](Int3 chunk) {
    if (std::exchange(StateOf(chunk).isStale, false)) Remesh(chunk);
  });
}

void Terrain::Remesh(Int3 chunk) {
  TerrainMesh mesh = MeshChunk(grid, chunk);
  Ref<TerrainChunk>& piece = StateOf(chunk).piece;
  // A chunk without a surface gets no object, but one that already has an object takes an empty
  // mesh too, or the old surface would stay.
  if (piece ? mesh == piece->mesh : mesh.indices.empty()) return;
  if (!piece) piece = AddPiece(chunk);
  // New textures or normals alone leave the collider as it is.
  if (mesh.positions != piece->mesh.positions || mesh.indices != piece->mesh.indices) {
    piece->object.Get<MeshCollider>().SetMesh(mesh.positions, mesh.indices);
  }
  piece->mesh = std::move(mesh);
  ++piece->revision;
  onChunkMeshed.Raise(*piece);
}

TerrainChunk& Terrain::AddPiece(Int3 chunk) {
  SceneObject& child = object.AddChild(fmt::format("Chunk {} {} {}", chunk.x, chunk.y, chunk.z));
  child.tag = object.tag;
  child.Add<MeshCollider>();
  return child.Add<TerrainChunk>();
}

}  // namespace quillory
