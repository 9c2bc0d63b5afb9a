/*
 * Measures the processor time of an app frame while ten animated skeletons play one clip or a
 * blend of two. Each case builds its own app and scene, then takes the median of 21 timed batches
 * of 200 frames.
 */
#include <fmt/format.h>

#include "Bench.h"
#include "engine/animation/Animator.h"

namespace quillory::bench {
namespace {

constexpr int kPeople = 10;
constexpr int kBones = 20;
constexpr int kFrames = 200;

std::string BoneName(int bone) { return fmt::format("Bone{}", bone); }

AnimationClip Gait(float seconds) {
  AnimationClip clip(seconds, Wrap::Loop);
  for (int key = 0; key < 4; ++key) {
    for (int bone = 0; bone < kBones; ++bone) {
      clip.Rotation(BoneName(bone), {{seconds * float(key) / 4, Vec3(30, 5, 10) * std::sin(float(key + bone))}});
    }
  }
  return clip;
}

double MicrosecondsAFrame(float speed) {
  const ScratchApp app;
  AnimatorGraph graph;
  graph.AddBlend("Move", "Speed", {{0, Gait(1)}, {1, Gait(0.6f)}});
  for (int i = 0; i < kPeople; ++i) {
    SceneObject& person = Scene::Current().Root().AddChild("Person");
    SceneObject* parent = &person;
    // Every fourth bone starts again from the person, so the 20 bones form five chains of four:
    // bone 4 hangs from the person, bone 5 from bone 4.
    for (int bone = 0; bone < kBones; ++bone) parent = &(bone % 4 ? *parent : person).AddChild(BoneName(bone), kUp);
    person.Add<Animator>(graph).SetFloat("Speed", speed);
  }
  std::vector<double> costs(21);
  for (double& cost : costs) {
    cost = Milliseconds([&] {
      for (int frame = 0; frame < kFrames; ++frame) app->Frame(1.0 / 60);
    });
  }
  // A batch of 4 ms is 4 * 1000 / 200 = 20 us a frame.
  return Median(costs) * 1000 / kFrames;
}

void Measure() {
  Print({"a frame of ten people, one clip each", MicrosecondsAFrame(0), "us", 50});
  Print({"the same, each blending two clips", MicrosecondsAFrame(0.5f), "us", 50});
}

const Topic kTopic("animation", Measure);

}  // namespace
}  // namespace quillory::bench
