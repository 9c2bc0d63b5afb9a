#pragma once

#include "engine/math/Math.h"

namespace quillory {

class MeshRenderer;

struct ShatterStyle {
  float pieceSize = 0.7f;  ///< Metres.
  int mostPieces = 80;     ///< For each part of the model.
  float speed = 3;         ///< Metres a second, at most, away from the middle.
  Vec3 push{0, 1.5f, 0};   ///< Metres a second, for all alike.
  float seconds = 3;       ///< Until the last has shrunk away.
};

/// Disables the renderer and throws its model about in pieces, which land at the height of its foot. They belong to
/// the scene, so the renderer's object may be hidden or destroyed, before or afterwards.
void Shatter(MeshRenderer& renderer, const ShatterStyle& style = {});

}  // namespace quillory
