#pragma once

#include <vector>

#include "engine/ui/UiRect.h"

namespace quillory {

class WorldCanvas;

/// Floats a canvas of speech bubbles over its parent, at a size that can be read. Where the screen has no room above
/// the speaker's head, the bubbles come down beside it.
class BubbleFloat : public Component {
 public:
  Link<WorldCanvas> canvas;
  float height = 0;                ///< Metres from the speaker's feet to the bubbles.
  std::vector<Ref<UiRect>> tails;  ///< Each slides along its parent to point at the speaker.

 private:
  void OnLateFrame() override;

  void AimTails(float speakerX, float scale) const;
};

}  // namespace quillory
