#include "engine/render/gl/WorldPainter.h"

#include <GLES3/gl3.h>

#include "engine/render/Camera.h"
#include "engine/render/DynamicMesh.h"
#include "engine/render/Environment.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/gl/Outlines.h"

namespace quillory::gl {
namespace {

constexpr Bounds kOpenGround{{-12, -1, -12}, {12, 6, 12}};  ///< Gets shadows in a scene without static geometry.
constexpr float kShadowLength = 2;                          ///< In heights of what casts it, at most.
constexpr float kBlobShadowReach = 30;
/// A software driver shades only what has been flushed to its threads, and this thread goes on meanwhile with the
/// vertices of the next draws. So the depth of the large walls is handed over at once, and then the solid things in
/// pieces of about this size, the nearest first; the first is small, so that the threads have work soon.
constexpr size_t kIndicesInFirstHandOver = 5'000;
constexpr size_t kIndicesPerHandOver = 20'000;

void AddDynamicMeshes(const CameraView& view, Drawings& drawings) {
  for (const DynamicMesh* source : DynamicMesh::Running()) {
    if (!source->material) continue;
    Mesh mesh;
    Guarded(*source, [&] { source->Build(mesh, view.position, view.rotation); });
    if (!mesh.indices.empty())
      drawings.push_back(WorldDrawing(std::move(mesh), source->material, source->object.GetLayer()));
  }
}

/// What one camera sees, in the order to draw it.
struct Queues {
  /// Solid things go nearest first, so that what they hide is seldom shaded, and by their middles: a room round the eye
  /// then comes after the things in it, which hide much of it, while the depth of its walls is laid first anyway. The
  /// rest go furthest first.
  void Add(const Drawings& drawings, const Culler& culler) {
    const Vec3 eye = culler.view.position;
    for (const Drawing& drawing : drawings) {
      if (!culler.Sees(drawing.bounds, drawing.layer)) continue;
      if (drawing.IsBlended()) {
        blended.emplace(-Distance(eye, drawing.bounds.Center()), &drawing);
      } else {
        solid.emplace(Distance(eye, drawing.bounds.Center()), &drawing);
      }
    }
  }

  std::multimap<float, const Drawing*> solid;
  std::multimap<float, const Drawing*> blended;
};

}  // namespace

Culler WorldPainter::Prepare(const Camera& live, const CameraView& view, const Tier& tier, bool waitsForLight) {
  const StaticScene::Change change = statics.Refresh();
  surfaces.hasHighlights = tier.hasHighlights;

  moving.clear();
  for (const MeshRenderer* renderer : MeshRenderer::Running()) {
    if (!renderer->IsStatic()) AddDrawings(*renderer, moving, view.position);
  }
  terrain.Add(view.position, moving);
  AddDynamicMeshes(view, moving);
  if (change != StaticScene::Change::None) {
    shadow.reset();
    PreloadTextures();
  }
  UpdateLight(waitsForLight || change == StaticScene::Change::Replaced);
  Culler culler(live, view, statics.occluders);
  UpdateShadow(culler, tier);
  return culler;
}

void WorldPainter::Draw(const Culler& culler) {
  const Camera& camera = culler.camera;
  const CameraView& view = culler.view;
  Queues queues;
  queues.Add(statics.batches, culler);
  queues.Add(moving, culler);

  DrawOccluders(culler);
  glFlush();
  surfaces.Begin(view, camera.isOverlay, *shadow);
  size_t indicesSent = 0;
  size_t handOver = kIndicesInFirstHandOver;
  for (const auto& [distance, drawing] : queues.solid) {
    surfaces.Draw(*drawing);
    indicesSent += drawing->mesh->indices.size();
    if (indicesSent >= handOver) {
      glFlush();
      indicesSent = 0;
      handOver = kIndicesPerHandOver;
    }
  }

  glDepthMask(false);
  if (!camera.isOverlay) sky.Draw(view, resources.textures);
  glEnable(GL_BLEND);
  if (!camera.isOverlay) DrawBlobShadows(culler);
  for (const auto& [distance, drawing] : queues.blended) surfaces.Draw(*drawing);
  glDisable(GL_BLEND);
  DrawOutlines(resources, culler);
  glDepthMask(true);
}

void WorldPainter::PreloadTextures() {
  std::vector<TexturePtr> textures{Environment::Current().daySky, Environment::Current().nightSky};
  for (const Drawings* drawings : {&statics.batches, &moving}) {
    for (const Drawing& drawing : *drawings) textures.push_back(drawing.material->texture);
  }
  resources.textures.Preload(textures);
}

void WorldPainter::UpdateLight(bool waits) {
  const std::optional<LightVolume> volume = statics.light.Collect(waits);
  if (!volume) return;
  surfaces.SetLightVolume(*volume);
  const Bounds before = std::exchange(litBounds, volume->lamps.size() > 1 ? volume->Extent() : kOpenGround);
  if (before.min != litBounds.min || before.max != litBounds.max) shadow.reset();
}

void WorldPainter::UpdateShadow(const Culler& culler, const Tier& tier) {
  if (!shadow || shadow->size != tier.shadowTexels) shadow.emplace(tier.shadowTexels, litBounds);
  const Vec3 sunDirection = Environment::Current().Now().sunDirection;
  Drawings casters;
  std::ranges::copy_if(moving, std::back_inserter(casters), [&](const Drawing& drawing) {
    if (!drawing.castsShadow) return false;
    Bounds shaded = drawing.bounds;
    shaded.Include(drawing.bounds.Transformed(Compose(sunDirection * drawing.bounds.Size().y * kShadowLength)));
    return Distance(culler.view.position, drawing.bounds) < tier.movingShadowReach &&
           culler.Sees(shaded, drawing.layer);
  });
  shadow->Update(resources, sunDirection, statics.batches, casters);
}

void WorldPainter::DrawOccluders(const Culler& culler) {
  const Mat4 worldToClip = culler.view.ProjectionMatrix() * culler.view.ViewMatrix();
  // Only their depth, and a little too far, so that the same walls pass the test when they are drawn in earnest.
  glColorMask(false, false, false, false);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(2, 16);
  for (const Drawing& occluder : statics.occluders) {
    if (culler.SeesAllOf(occluder.layer)) resources.DrawSilhouette(occluder, worldToClip);
  }
  glDisable(GL_POLYGON_OFFSET_FILL);
  glColorMask(true, true, true, true);
}

void WorldPainter::DrawBlobShadows(const Culler& culler) {
  constexpr float kSpill = 0.4f;  // Metres that a patch may show beyond its caster.
  Mesh patches;
  for (const MeshRenderer* renderer : MeshRenderer::Running()) {
    const Bounds bounds = renderer->WorldBounds();
    if (culler.Sees({bounds.min - kSpill, bounds.max + kSpill}, renderer->object.GetLayer()) &&
        Distance(culler.view.position, bounds) < kBlobShadowReach) {
      statics.blobShadows.Add(*renderer, bounds, patches);
    }
  }
  if (!patches.indices.empty()) surfaces.Draw(WorldDrawing(std::move(patches), BlobShadows::PatchMaterial(), {}));
}

}  // namespace quillory::gl
