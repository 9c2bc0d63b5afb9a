/*
 * Replaces a rendered model with flying debris. Shatter hides the renderer and adds one Shards
 * object under the scene's root for each part. Its constructor moves a copy of the part's mesh
 * into world space, fractures it and throws the pieces; after that they fly at the end of each
 * frame, shrink, and go with their object once its time is up.
 */
#include "engine/effects/Shatter.h"

#include "engine/effects/Debris.h"
#include "engine/effects/Fracture.h"
#include "engine/effects/Placing.h"
#include "engine/effects/Variation.h"
#include "engine/render/DynamicMesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"

namespace quillory {
namespace {

constexpr float kGravity = 9.81f;
constexpr float kShrinkSeconds = 0.5f;

/// The flying pieces of one part of a model. It destroys its object when they are gone.
class Shards : public DynamicMesh {
 public:
  Shards(const Model::Part& part, const MeshRenderer& source, const ShatterStyle& style)
      : tint(source.tint), seconds(style.seconds) {
    material = part.material;
    const Bounds whole = source.GetModel().bounds.Transformed(source.transform.Matrix());
    // The foot of the whole model, not of this part, so that all parts land at one height.
    flight = {.gravity = kGravity, .drag = 0.3f, .floor = whole.min.y};
    Mesh inWorld = *part.mesh;
    // Before the fracture, so that pieceSize is measured in the world, whatever the model's scale.
    inWorld.Apply(source.transform.Matrix());
    for (Mesh& piece : Fracture(inWorld, style.pieceSize, style.mostPieces, random)) {
      Throw(std::move(piece), whole.Center(), style);
    }
  }

  void Build(Mesh& mesh, Vec3 /*eyePosition*/, Quat /*eyeRotation*/) const override {
    for (const Shard& shard : shards)
      PlacePiece(mesh, shard.mesh, shard.position, shard.Rotation(), Scale(shard), tint);
  }

 private:
  struct Shard : Debris {
    Mesh mesh;  ///< About its own middle.
    float clearance = 0;
    float life = 0;
  };

  void Throw(Mesh piece, Vec3 origin, const ShatterStyle& style) {
    const Bounds bounds = piece.Measure();
    Shard& shard = shards.emplace_back();
    shard.position = bounds.Center();
    // The unit direction and the random vector add up to a length of 2 at most, hence the half: a
    // speed of 3 stays within 3 before the push.
    shard.velocity = style.push + (Normalized(shard.position - origin) + random.InsideUnitSphere()) * style.speed / 2.f;
    shard.spinAxis = Normalized(random.InsideUnitSphere());
    shard.spin = random.Range(60.f, 300.f);
    shard.clearance = std::min({bounds.Size().x, bounds.Size().y, bounds.Size().z}) / 2;
    // No life outlasts `seconds`, when the object is destroyed. With 3 seconds, lives run from 1.8
    // to 3.
    shard.life = seconds * random.Range(0.6f, 1.f);
    shard.mesh = std::move(piece);
    // Centres the mesh on the origin, so that it spins about its own middle and `position` puts it
    // back where it was cut.
    shard.mesh.Apply(Compose(-shard.position));
  }

  void OnLateFrame() override {
    age += Time::Delta();
    for (Shard& shard : shards) shard.Fly(flight, Time::Delta(), shard.clearance * Scale(shard));
    if (age >= seconds) object.Destroy();
  }

  float Scale(const Shard& shard) const { return SmoothStep(0, kShrinkSeconds, shard.life - age); }

  RandomStream random = NewEffectStream();
  std::vector<Shard> shards;
  Flight flight;
  Color tint;
  float seconds;
  float age = 0;
};

}  // namespace

void Shatter(MeshRenderer& renderer, const ShatterStyle& style) {
  renderer.SetEnabled(false);
  for (const Model::Part& part : renderer.GetModel().parts) {
    SceneObject& object = Scene::Current().Root().AddChild("Shards");
    object.SetLayer(renderer.object.GetLayer());
    object.Add<Shards>(part, renderer, style);
  }
}

}  // namespace quillory
