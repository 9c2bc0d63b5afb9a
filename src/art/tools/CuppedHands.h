#pragma once

#include "engine/scene/SceneObject.h"

namespace quillory {

class Animator;

/// The player's two hands, held out together to carry dirt.
struct CuppedHands {
  Ref<SceneObject> object;   ///< Begins hidden. Shown, the hands rise into view.
  Ref<Animator> animator;    ///< On `object`. "Hand_Drop" tips the lump out, and has left the view after 0.75 s.
  Ref<Transform> lumpPlace;  ///< In the palms, for a lump 0.2 m across.
};

/// `view` is the camera that draws them, and they take its layer.
CuppedHands BuildCuppedHands(SceneObject& view);

}  // namespace quillory
