/*
 * Turns real movement into animation. Every late frame measures the ground speed, smooths it,
 * picks a pace and passes pace and rates to the animator, whose graph waits for the same parameter
 * names; a name changed on one side only would break the link.
 */
#include "art/people/Gait.h"

#include "art/people/clips/Clips.h"

namespace quillory {
namespace {

// Metres a second. A pace is kept down to kHold of the speed that began it, so that it does not flicker.
constexpr float kWalkFrom = 0.15f;
constexpr float kRunFrom = 2.1f;
// Running begins above 2.1 and lasts until the speed falls to 1.785.
constexpr float kHold = 0.85f;
constexpr float kTeleportFrom = 15;

constexpr float kSmoothingSeconds = 0.05f;
constexpr float kFadeSeconds = 0.2f;
constexpr float kSitSeconds = 0.5f;

}  // namespace

AnimatorGraph Gait::Graph(const Physique& physique) {
  AnimatorGraph graph;
  graph.AddState("Idle", IdleClip());
  graph.AddState("Sit", SitClip(physique));
  // Heavy people are slower, which also keeps a crowd from fidgeting in time.
  for (const char* state : {"Idle", "Sit"}) graph.SetSpeedParameter(state, "RestRate");
  graph.AddParameter("RestRate", 1 / (physique.girth * physique.Scale()));
  AddStrides(graph);
  for (const char* stride : {"Walk", "Run"})
    graph.AddTransition(stride, "Idle", kFadeSeconds, {IntIs("Gait", Standing)});
  graph.AddTransition("Idle", "Walk", kFadeSeconds, {IntIs("Gait", Walking)});
  graph.AddTransition("Idle", "Run", kFadeSeconds, {IntIs("Gait", Running)});
  // Sitting can interrupt any state, but getting up leads through Idle, from where the pace takes
  // over.
  graph.AddTransitionFromAny("Sit", kSitSeconds, {BoolIs("Sitting", true)});
  graph.AddTransition("Sit", "Idle", kSitSeconds, {BoolIs("Sitting", false)});
  return graph;
}

void Gait::AddStrides(AnimatorGraph& graph) {
  graph.AddState("Walk", WalkClip());
  graph.AddState("Run", RunClip());
  graph.SetSpeedParameter("Walk", "WalkRate");
  graph.SetSpeedParameter("Run", "RunRate");
  graph.AddTransition("Walk", "Run", kFadeSeconds, {IntIs("Gait", Running)});
  graph.AddTransition("Run", "Walk", kFadeSeconds, {IntIs("Gait", Walking)});
}

void Gait::OnLateFrame() {
  const float seconds = Time::Delta();
  // Stores the new position before either early return, so that a skipped frame or a teleport is
  // not counted again in the next one.
  const Vec3 moved = transform.Position() - std::exchange(lastPosition, transform.Position());
  if (seconds <= 0) return;
  // Height is left out, and dividing by the scale makes a small person's steps count for more, to
  // suit clips made at the model height.
  const float measured = Length(Flat(moved)) / seconds / transform.Scale().y;
  if (measured > kTeleportFrom) return;

  // At 60 frames a second each frame closes a third of the gap.
  speed = Lerp(speed, measured, seconds / kSmoothingSeconds);
  // Relies on the paces being declared from slowest to fastest: a runner also holds the lower
  // limit for walking.
  const auto reaches = [&](Pace other, float from) { return speed > (pace >= other ? from * kHold : from); };
  pace = reaches(Running, kRunFrom) ? Running : reaches(Walking, kWalkFrom) ? Walking : Standing;
  animator.SetInt("Gait", pace);
  animator.SetFloat("WalkRate", speed / kWalkClipSpeed);
  animator.SetFloat("RunRate", speed / kRunClipSpeed);
}

}  // namespace quillory
