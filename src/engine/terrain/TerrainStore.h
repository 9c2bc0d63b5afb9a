#pragma once

#include <filesystem>
#include <span>

#include "engine/terrain/VoxelGrid.h"

namespace quillory {

/// The changed chunks of one ground, in a database of their own. A failure is logged and leaves the old data.
class TerrainStore {
 public:
  explicit TerrainStore(std::filesystem::path databaseFile) : file(std::move(databaseFile)) {}

  /// Writes these held chunks, and the others too if the file has lost them: all or none.
  [[nodiscard]] bool Save(const VoxelGrid& grid, std::span<const Int3> chunks) const;
  /// Makes `grid` what was stored. A file that is damaged, or was made for earth of another size, is set aside and
  /// leaves the ground untouched.
  void Load(VoxelGrid& grid) const;
  [[nodiscard]] bool DeleteAll() const;

 private:
  std::filesystem::path file;
};

}  // namespace quillory
