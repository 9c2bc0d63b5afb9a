#pragma once

#include "engine/scene/Component.h"

namespace quillory {

class GroundLine;

/// Lays a line along the walkable way from its own place to `Target`, and makes its pattern crawl towards the target.
/// Keep it at the feet of whoever the line is for.
class DrawMapPath : public Component {
 public:
  static inline AppWide<Ref<DrawMapPath>> Instance;

  Ref<Transform> Target;
  /// Its own when not set. It gets a material of its own.
  Ref<GroundLine> line;
  float updateInterval = 1.5f;        ///< Seconds between two lays of the line at most.
  float replanDistance = 0.3f;        ///< Metres that either end may move before the line is laid again.
  float scrollSpeed = 1;              ///< Tiles a second.
  float textureTilingMultiplier = 1;  ///< Above 1 the pattern repeats more often along the line.

 private:
  void OnWake() override;
  void OnFrame() override;

  bool HasMoved() const;

  float timer = 0;
  bool isLaid = false;
  Vec3 laidFrom;
  Vec3 laidTo;
};

}  // namespace quillory
