/*
 * Keeps a grid's held chunks in a database, one row each with the raw voxels and a checksum.
 * Changes go through Write, which wraps them in a transaction and turns a DatabaseError into a log
 * line and false. Load accepts the file whole or not at all: one bad row throws, the grid is
 * cleared and the file is set aside.
 */
#include "engine/terrain/TerrainStore.h"

#include <cstring>

#include "engine/app/Log.h"
#include "engine/math/StateHash.h"
#include "engine/storage/Database.h"
#include "engine/storage/Files.h"

namespace quillory {

namespace {

// The blobs are the bytes of ChunkVoxels as they lie in memory, so the chunk size and the order of
// IndexIn belong to the format too.
constexpr int kFormatVersion = 1;

Database Open(const std::filesystem::path& file) {
  return {
      file, kFormatVersion,
      "CREATE TABLE chunks (x INTEGER, y INTEGER, z INTEGER, voxels BLOB, checksum INTEGER, PRIMARY KEY (x, y, z))"};
}

/// Covers the grid's layout too, for the same voxels mean something else in another.
int64_t Checksum(const VoxelGrid& grid, Int3 chunk, const ChunkVoxels& voxels) {
  return static_cast<int64_t>(StateHash().Add(grid.EarthBounds()).Add(grid.CellSize()).Add(chunk).Add(voxels).Value());
}

bool Write(const std::filesystem::path& file, const std::function<void(Database&)>& write) {
  try {
    Database database = Open(file);
    database.Transaction([&] { write(database); });
    return true;
  } catch (const DatabaseError& error) {
    Log::Error("Cannot write {}: {}", file.string(), error.what());
    return false;
  }
}

void ReadChunks(Database& database, VoxelGrid& grid) {
  Statement rows = database.Prepare("SELECT x, y, z, voxels, checksum FROM chunks");
  while (rows.Next()) {
    const Int3 chunk(rows.Int(0), rows.Int(1), rows.Int(2));
    const std::span<const std::byte> bytes = rows.Blob(3);
    ChunkVoxels voxels;
    if (bytes.size() != sizeof(voxels)) throw DatabaseError("a chunk of the wrong size", true);
    std::memcpy(voxels.data(), bytes.data(), sizeof(voxels));
    // The place is checked as well as the checksum, because Hold indexes its array with it.
    if (!grid.Chunks().Contains(chunk) || rows.Int(4) != Checksum(grid, chunk, voxels)) {
      throw DatabaseError("a chunk that is damaged or belongs to another ground", true);
    }
    grid.Hold(chunk, voxels);
  }
}

void WriteChunks(Database& database, const VoxelGrid& grid, std::span<const Int3> chunks) {
  Statement row = database.Prepare("REPLACE INTO chunks VALUES (?, ?, ?, ?, ?)");
  for (const Int3& chunk : chunks) {
    // Every chunk named must be held.
    const ChunkVoxels& voxels = *grid.Held(chunk);
    const std::span<const std::byte> bytes = std::as_bytes(std::span(voxels));
    row.Bind(chunk.x, chunk.y, chunk.z, bytes, Checksum(grid, chunk, voxels)).Run();
  }
}

int64_t CountChunks(Database& database) {
  Statement count = database.Prepare("SELECT count(*) FROM chunks");
  return count.Next() ? count.Int(0) : 0;
}

}  // namespace

bool TerrainStore::Save(const VoxelGrid& grid, std::span<const Int3> chunks) const {
  if (chunks.empty()) return true;
  return Write(file, [&](Database& database) {
    WriteChunks(database, grid, chunks);
    // A file that went bad during play has just been started over, but memory still holds every chunk.
    const std::vector<Int3> held = grid.HeldChunks();
    // If 5 chunks are held and 2 were just written to a new file, 2 is less than 5 and all 5 are
    // written, in the same transaction.
    if (CountChunks(database) < std::ssize(held)) WriteChunks(database, grid, held);
  });
}

void TerrainStore::Load(VoxelGrid& grid) const {
  grid.Clear();
  if (!Files::Exists(file)) return;
  try {
    Database database = Open(file);
    ReadChunks(database, grid);
  } catch (const DatabaseError& error) {
    // Rows read before the bad one are already in the grid.
    grid.Clear();
    // `database` has been destroyed by now, at the end of the try block. The two suffixes are
    // SQLite's side files, which belong to the database and move with it.
    const Files::Result moved = Files::SetAside(file, error.what(), {"-wal", "-shm"});
    if (!moved) Log::Error("{}", moved.error);
  }
}

bool TerrainStore::DeleteAll() const {
  // A missing file counts as success.
  return !Files::Exists(file) || Write(file, [](Database& database) { database.Execute("DELETE FROM chunks"); });
}

}  // namespace quillory
