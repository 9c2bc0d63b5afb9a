#include "art/kit/Solids.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/GraphicsQuality.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "support/PlayTest.h"

namespace quillory {
namespace {

constexpr Color kFull{1, 0, 0};
constexpr Color kCoarse{0, 1, 0};

Model Unlit(const Shape& shape, Color color) {
  return shape.MadeOf(std::make_shared<Material>(Material{.tint = color, .isLit = false})).ToModel();
}

int Triangles(const Model& model) { return static_cast<int>(model.parts.at(0).mesh->indices.size() / 3); }

/// A skinned ball with a coarse box for far off, before a camera at the origin that looks along z into black.
class CoarseModelTest : public PlayTest {
 protected:
  CoarseModelTest() {
    SetScreenSize({640, 360});
    camera = Root().AddChild("Camera").Add<Camera>();
    Root().Add<Environment>().day = {
        .sun = kBlack, .sky = kBlack, .ambient = kBlack, .ground = kBlack, .fogDensity = 0};
    ball = Root().AddChild("Ball").Add<MeshRenderer>(Unlit(Sphere(1, 16), kFull));
    ball->castsShadow = false;
    ball->coarse = {.model = Unlit(Box(Vec3(1.6f), 0), kCoarse), .distances = {0, 20, 30}};
    joint = ball->object.AddChild("Joint").transform;
    ball->SetBones({joint});
  }

  /// Of a picture with the ball's joint that far ahead, and what it adds to one without the ball.
  std::pair<Color, int> Picture(float metres) {
    joint->SetPosition({0, 0, metres});
    const Bitmap picture = TheRenderer().Capture();
    const int triangles = TheRenderer().Stats().triangles;
    ball->SetEnabled(false);
    TheRenderer().Draw();
    ball->SetEnabled(true);
    const Int2 pixel = camera->WorldToScreen({0, 0, metres});
    return {picture.At(pixel.x, pixel.y).ToColor(), triangles - TheRenderer().Stats().triangles};
  }

  Ref<Camera> camera;
  Ref<MeshRenderer> ball;
  Ref<Transform> joint;
};

TEST_F(CoarseModelTest, TheCoarseModelStandsInBeyondItsTiersDistanceAndMovesWithTheBones) {
  const struct {
    GraphicsQuality quality;
    float metres;  ///< From the eye to the ball's middle, a metre beyond its bounds.
    bool isCoarse;
  } cases[] = {{GraphicsQuality::Low, 3, true},      {GraphicsQuality::Medium, 3, false},
               {GraphicsQuality::Medium, 20, false}, {GraphicsQuality::Medium, 22, true},
               {GraphicsQuality::High, 22, false},   {GraphicsQuality::High, 32, true}};
  for (const auto& [quality, metres, isCoarse] : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(quality) << " at " << metres << " m");
    graphicsQuality = quality;
    const auto [color, triangles] = Picture(metres);
    const Color expected = isCoarse ? kCoarse : kFull;
    EXPECT_NEAR(Distance(Vec3(color.r, color.g, color.b), Vec3(expected.r, expected.g, expected.b)), 0, 0.06f);
    EXPECT_EQ(triangles, Triangles(isCoarse ? ball->coarse.model : ball->GetModel()));
  }
}

TEST_F(CoarseModelTest, WithoutACoarseModelTheFullOneIsDrawnEverywhere) {
  ball->coarse.model = {};
  graphicsQuality = GraphicsQuality::Low;
  EXPECT_EQ(Picture(40).second, Triangles(ball->GetModel()));
}

}  // namespace
}  // namespace quillory
