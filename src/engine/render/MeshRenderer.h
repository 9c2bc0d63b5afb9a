#pragma once

#include <vector>

#include "engine/render/CoarseModel.h"
#include "engine/render/Listed.h"

namespace quillory {

/// Draws a model at its object, on the object's layer.
class MeshRenderer : public Listed<MeshRenderer> {
 public:
  static constexpr size_t kMaxBones = 32;

  explicit MeshRenderer(Model shown = {});

  const Model& GetModel() const { return model; }
  void SetModel(Model shown);
  /// What a picture whose eye is `metres` from the bounds shows at the tier of now: the model or its coarse stand-in.
  const Model& ModelAt(float metres) const;
  /// The material of one part, from now on this renderer's own to change.
  Material& OwnMaterial(size_t part = 0);

  /// Makes the vertices follow these transforms, from the pose that they have now.
  void SetBones(std::vector<Ref<Transform>> joints);
  bool IsSkinned() const { return !bones.empty(); }
  /// For each bone, what takes its vertices to the world.
  std::vector<Mat4> BoneMatrices() const;

  /// Whether a StaticGeometry merges it.
  bool IsStatic() const { return staticGeometry && staticGeometry->IsRunning() && !IsSkinned(); }
  /// Shared with no other renderer, and new with every model or material.
  uint64_t Stamp() const { return stamp; }

  Bounds WorldBounds() const;
  /// Whether it is running and within the live camera's view. Answers without a screen too.
  bool IsVisible() const;

  Color tint;
  bool castsShadow = true;
  /// Drawn instead of the model where it is far enough. Static geometry merges the model itself.
  CoarseModel coarse;

 private:
  struct Bone {
    Ref<Transform> joint;
    Mat4 meshToJoint;
  };

  void OnEnable() override;
  void OnRearranged() override;
  void MeasureBones();

  Model model;
  std::vector<std::shared_ptr<Material>> ownMaterials;  ///< By part; empty where the material is shared.
  std::vector<Bone> bones;
  std::vector<Bounds> boneBounds;  ///< Of the vertices that each bone moves, in the mesh.
  uint64_t stamp = 0;
  Ref<Component> staticGeometry;  ///< The nearest above.
};

}  // namespace quillory
