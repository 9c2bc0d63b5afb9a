/*
 * Keeps a renderer's model, materials and bones in step and works out where it lies in the world.
 * SetModel and SetBones both finish with MeasureBones, whose box per bone lets WorldBounds enclose
 * a bent mesh without visiting its vertices. The stamp is renewed whenever the model or a part's
 * material object is replaced.
 */
#include "engine/render/MeshRenderer.h"

#include <stdexcept>

#include "engine/render/Camera.h"
#include "engine/render/StaticGeometry.h"
#include "engine/render/drawing/Culler.h"

namespace quillory {
namespace {

/// Goes on across apps, as a Renderer does.
uint64_t NewStamp() {
  static uint64_t last = 0;
  // Counts before returning, so 0, a renderer's initial value, is never handed out.
  return ++last;
}

}  // namespace

MeshRenderer::MeshRenderer(Model shown) { SetModel(std::move(shown)); }

void MeshRenderer::SetModel(Model shown) {
  model = std::move(shown);
  // These go by part number of the old model, so they must not outlive it.
  ownMaterials.clear();
  stamp = NewStamp();
  MeasureBones();
}

const Model& MeshRenderer::ModelAt(float metres) const {
  return coarse.IsDrawn(metres, graphicsQuality.Get()) ? coarse.model : model;
}

Material& MeshRenderer::OwnMaterial(size_t part) {
  MaterialPtr& material = model.parts.at(part).material;
  ownMaterials.resize(model.parts.size());
  // Copies only on the first request. Later calls return the same object and leave the stamp
  // alone, so changes made through the reference do not renew it.
  if (!ownMaterials[part]) {
    material = ownMaterials[part] = std::make_shared<Material>(material ? *material : Material{});
    stamp = NewStamp();
  }
  return *ownMaterials[part];
}

void MeshRenderer::SetBones(std::vector<Ref<Transform>> joints) {
  // Checked before anything is cleared, so a refused list leaves the old bones in place.
  if (joints.size() > kMaxBones) throw std::invalid_argument("a model may have at most 32 bones");
  bones.clear();
  for (Ref<Transform>& joint : joints) {
    // Records the mesh's place relative to the joint. Until something moves, joint matrix times
    // this gives the renderer's own matrix, so binding shifts nothing.
    const Mat4 meshToJoint = glm::inverse(joint->Matrix()) * transform.Matrix();
    bones.push_back({std::move(joint), meshToJoint});
  }
  MeasureBones();
}

std::vector<Mat4> MeshRenderer::BoneMatrices() const {
  std::vector<Mat4> matrices;
  matrices.reserve(bones.size());
  for (const Bone& bone : bones) {
    // Vertices of a joint that is gone follow the renderer's own object.
    matrices.push_back(bone.joint ? bone.joint->Matrix() * bone.meshToJoint : transform.Matrix());
  }
  return matrices;
}

Bounds MeshRenderer::WorldBounds() const {
  if (!IsSkinned()) return model.bounds.Transformed(transform.Matrix());
  const std::vector<Mat4> matrices = BoneMatrices();
  Bounds bounds;
  // A vertex with two bones is counted in both their boxes, so the union also holds the places
  // between them.
  for (size_t i = 0; i < bones.size(); ++i) bounds.Include(boneBounds[i].Transformed(matrices[i]));
  return bounds;
}

bool MeshRenderer::IsVisible() const {
  const Camera* camera = Camera::Live();
  // Uses the live camera's own view, even while the screen is still gliding towards it.
  return IsRunning() && camera && Culler(*camera, camera->View()).Sees(WorldBounds(), object.GetLayer());
}

void MeshRenderer::OnEnable() {
  Listed::OnEnable();
  OnRearranged();
}

void MeshRenderer::OnRearranged() { staticGeometry = object.FindInParents<StaticGeometry>(); }

void MeshRenderer::MeasureBones() {
  boneBounds.assign(bones.size(), {});
  if (!IsSkinned()) return;
  for (const Model::Part& part : model.parts) {
    for (const Vertex& vertex : part.mesh->vertices) {
      // Throws when a vertex names a bone beyond those set, so a skinned renderer's model must fit
      // its current bones, also after SetModel.
      boneBounds.at(vertex.bones[0]).Include(vertex.position);
      if (vertex.secondBoneWeight > 0) boneBounds.at(vertex.bones[1]).Include(vertex.position);
    }
  }
}

}  // namespace quillory
