#pragma once

#include <string>
#include <vector>

#include "engine/animation/Track.h"

namespace quillory {

/// Values for several nodes at one moment of a clip. Of two values for the same thing the later holds, so a copy of a
/// pose can be varied: `Pose(standing).Rotation("Head", {20, 0, 0})`.
class Pose {
 public:
  struct Entry {
    std::string node;
    Channel channel;
    Vec3 value;
  };

  std::vector<Entry> entries;

  Pose& Position(std::string node, Vec3 position) { return Add({std::move(node), Channel::Position, position}); }
  Pose& Offset(std::string node, Vec3 offset) { return Add({std::move(node), Channel::Offset, offset}); }
  Pose& Rotation(std::string node, Vec3 angles) { return Add({std::move(node), Channel::Rotation, angles}); }
  Pose& Scale(std::string node, Vec3 scale) { return Add({std::move(node), Channel::Scale, scale}); }
  Pose& Active(std::string node, bool active) { return Add({std::move(node), Channel::Active, Vec3(active)}); }

 private:
  Pose& Add(Entry entry) {
    entries.push_back(std::move(entry));
    return *this;
  }
};

}  // namespace quillory
