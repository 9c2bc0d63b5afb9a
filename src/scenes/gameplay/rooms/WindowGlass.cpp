/*
 * Gathers window panes scattered over the scene into one transparent model. AddWindowPane leaves a
 * child that holds just a size, and BuildWindowGlass turns those children into quads with one bone
 * per pane, so that a pane still follows its wall. A pane added after that call gets no glass.
 */
#include "scenes/gameplay/rooms/WindowGlass.h"

#include "art/kit/Solids.h"
#include "art/paint/Painter.h"
#include "engine/render/MeshRenderer.h"

namespace quillory {
namespace {

struct WindowPane : Component {
  Vec2 size;
};

/// Faintly blue, with a broad and a narrow gleam across it.
MaterialPtr Glass() {
  const TexturePtr gleams = PaintedTexture({64, 64}, 4, [](Painter& p) {
    p.Fill(Rectangle({-1, -1}, {65, 65}), Color::Hex(0xbfe8ff, 0.16f));
    p.Fill(Polygon({{2, -1}, {14, -1}, {44, 65}, {32, 65}}), kWhite.WithAlpha(0.3f));
    p.Fill(Polygon({{18, -1}, {22, -1}, {52, 65}, {48, 65}}), kWhite.WithAlpha(0.3f));
  });
  return std::make_shared<Material>(Material{.texture = gleams, .blend = Blend::Transparent, .isTwoSided = true});
}

}  // namespace

void AddWindowPane(SceneObject& wall, Vec2 size, Vec3 center, Quat rotation) {
  wall.AddChild("Pane", center, rotation).Add<WindowPane>().size = size;
}

MeshRenderer& BuildWindowGlass(SceneObject& root) {
  const MaterialPtr material = Glass();
  Shape glass;
  std::vector<Ref<Transform>> bones;
  for (WindowPane* pane : root.FindAllInChildren<WindowPane>()) {
    // The bone's index is the number of bones so far, so the first pane takes 0. The bone must be
    // added in the same turn of the loop.
    const Shape sheet = Quad(pane->size).MadeOf(material).OnBone(static_cast<int>(bones.size()));
    glass += sheet.Turned(pane->transform.Rotation()).At(pane->transform.Position());
    bones.emplace_back(pane->transform);
  }
  auto& renderer = root.AddChild("Window glass").Add<MeshRenderer>(glass.ToModel());
  renderer.SetBones(std::move(bones));
  renderer.castsShadow = false;
  return renderer;
}

}  // namespace quillory
