#pragma once

#include "art/people/Skeleton.h"
#include "art/people/body/Detail.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/render/MeshRenderer.h"

namespace quillory {

/// What a scene needs of a figure that it has built.
struct Person {
  static constexpr float kRelaxedGrip = 0.35f;

  /// Scaled to the person's height, with the renderer, the animator and the Gait on it. IkListeners go here too.
  Ref<SceneObject> body;
  Ref<MeshRenderer> renderer;
  Ref<Animator> animator;
  Ref<ClipPlayer> face;  ///< Plays "Awake" until it is given another clip.
  std::array<Ref<Transform>, kBoneCount> bones;
  /// In the middle of each fist, with z coming out on the side of the thumb.
  std::array<Ref<SceneObject>, 2> sockets;

  Transform& operator[](Bone bone) const { return *bones[Index(bone)]; }
  SceneObject& Socket(Side side) const { return *sockets[static_cast<size_t>(side)]; }

  /// 0 is an open hand and 1 a fist round a handle.
  void Grip(Side side, float closed) const;
  /// Closes the hand on a new object that shows `prop`.
  SceneObject& Hold(Side side, std::string name, Model prop) const;
};

/// Builds a figure that stands on `owner`'s origin, faces its z, and idles, walks or runs as `owner` is moved. Far off,
/// and always at the lowest graphics tier, it is drawn coarse.
Person BuildPerson(SceneObject& owner, const Look& look);

/// One skinned mesh at kModelHeight, in the rest pose. The coarse one has the same bones and about a third of the
/// triangles.
Model PersonModel(const Look& look, Detail detail = Detail::Full);

}  // namespace quillory
