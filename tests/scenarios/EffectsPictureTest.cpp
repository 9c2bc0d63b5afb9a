/*
 * Checks that each effect visibly changes the picture. ViewFrom sets the eye and keeps a picture
 * without the effect; the test then adds the effect, and ExpectToShow takes a second picture and
 * counts the pixels that differ. ViewFrom must therefore come before the effect is added, and its
 * picture serves every comparison until the next call.
 */
#include "art/Palette.h"
#include "art/effects/EffectMaterials.h"
#include "art/effects/Effects.h"
#include "art/kit/Solids.h"
#include "engine/effects/GroundLine.h"
#include "engine/effects/ScreenParticles.h"
#include "engine/effects/Shatter.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "support/PlayTest.h"

namespace quillory {
namespace {

class EffectsPictureTest : public PlayTest {
 public:
  // The floor box is 1 high and centred at -0.5, so its top lies at height 0. The member eye is
  // initialised before this body runs, so the camera can be added to it here.
  EffectsPictureTest() {
    Root().AddChild("Floor").Add<MeshRenderer>(Box({30, 1, 30}).At(0, -0.5f, 0).Painted(Palette::kIron).ToModel());
    eye.object.Add<Camera>();
  }

  // The eye stands at head height, the given distance back along z, and looks at a point one metre
  // above the origin.
  void ViewFrom(float metres) {
    eye.SetPosition({0, 1.6f, -metres});
    eye.LookAt(kUp);
    Frames();
    before = Screenshot("effect-none");
  }

  void ExpectToShow(const std::string& name, double afterSeconds) {
    Wait(afterSeconds);
    const Bitmap after = Screenshot("effect-" + name);
    int changed = 0;
    // Each differing pixel adds one. Pixels are matched by index, so both pictures must have the
    // same size.
    for (size_t i = 0; i < after.pixels.size(); ++i) changed += after.pixels[i] != before.pixels[i];
    EXPECT_GT(changed, 1000) << name;
  }

  Transform& eye = Root().AddChild("Eye").transform;
  Bitmap before;
};

TEST_F(EffectsPictureTest, EveryBurstShows) {
  // Distance and delay are set for each burst, so that it is caught while in full view.
  // AddDirtBurst takes a second argument, hence the lambda round it.
  const struct {
    const char* name;
    void (*add)(SceneObject&);
    float metres;
    double seconds;
  } cases[] = {{"dirt", [](SceneObject& object) { AddDirtBurst(object, 0); }, 1.5f, 0.25},
               {"splash", AddSplash, 1.5f, 0.3},
               {"explosion", AddExplosion, 5, 0.22},
               {"confetti", AddConfetti, 3, 0.6},
               {"hit", AddHitSparks, 1.5f, 0.1}};
  for (const auto& [name, add, metres, seconds] : cases) {
    ViewFrom(metres);
    SceneObject& effect = Root().AddChild(name, kUp * 0.7f);
    add(effect);
    ExpectToShow(name, seconds);
    // The next turn takes a new picture without effects, and this burst must not be in it.
    effect.Destroy();
  }
}

TEST_F(EffectsPictureTest, AGuideLineShows) {
  ViewFrom(3);
  // The eye is at z -3, so the line starts one metre in front of it and bends away into the
  // distance.
  Root().AddChild("Line").Add<GroundLine>(GuideArrowMaterial()).points = {{0, 0, -2}, {-1, 0, 1}, {2, 0, 3}, {2, 0, 9}};
  ExpectToShow("line", 0.1);
}

TEST_F(EffectsPictureTest, AWallFliesApart) {
  ViewFrom(5);
  Shatter(Root().AddChild("Wall", kUp * 1.5f).Add<MeshRenderer>(Box({4, 3, 0.25f}).Painted(Palette::kClay).ToModel()));
  ExpectToShow("shatter", 0.25);
  // This is compared with the bare floor too, so about 1.45 s after the break there must still be
  // pieces in sight.
  ExpectToShow("rubble", 1.2);
}

TEST_F(EffectsPictureTest, SparksFlyAcrossTheScreen) {
  ViewFrom(3);
  SceneObject& canvas = Root().AddChild("Canvas").Add<Canvas>().object;
  auto& sparks =
      canvas.AddChild("Sparks").Add<ScreenParticles>(Sprite{.texture = SparkMaterial()->texture, .border = {}});
  sparks.rect.Sized({0, 0});
  sparks.color = Palette::kYellow;
  // The counter is a bare rectangle with nothing to draw, so the pixels that change come from the
  // sparks.
  sparks.target = UiRect::Of(canvas.AddChild("Counter")).At(Anchor::kTopRight, {-20, -20}, {80, 80});
  ExpectToShow("screen", 1);
}

}  // namespace
}  // namespace quillory
