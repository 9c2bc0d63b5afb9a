/*
 * Plays a state graph frame by frame. Advance binds the clips once, takes at most one transition,
 * moves every playing state on, writes the mixed pose and then lets inverse kinematics adjust it.
 * These steps share the list of playing states, whose last entry is the current one while those
 * before it are faded over. The list is never empty, and its first entry needs no fade, so the
 * weights of a frame add up to 1.
 */
#include "engine/animation/Animator.h"

#include <fmt/format.h>

#include <stdexcept>

namespace quillory {

using Test = AnimatorGraph::Condition::Test;

void Animator::SetGraph(AnimatorGraph newGraph) {
  for (auto& parameter : newGraph.parameters) {
    // Matched by name, because the same parameter can have another index in the new graph.
    const auto old = std::ranges::find(graph.parameters, parameter.name, &AnimatorGraph::Parameter::name);
    if (old != graph.parameters.end()) parameter.value = old->value;
  }
  graph = std::move(newGraph);
  // Bindings and playing states hold indices into the old graph, so neither may outlive it. The
  // next Advance binds again.
  bindings.clear();
  Enter(0, 0, 0);
}

void Animator::SetRig(const IkRig& newRig) {
  rig = newRig;
  // Each frame's solution must start from the clips' pose and not from the last solution.
  for (const auto& joint : {rig->leftArm.shoulder, rig->leftArm.elbow, rig->leftArm.hand, rig->rightArm.shoulder,
                            rig->rightArm.elbow, rig->rightArm.hand, rig->head}) {
    if (joint) mixer.BindRotation(joint->object);
  }
}

void Animator::OnDisable() {
  Enter(0, 0, 0);
  for (const auto& transition : graph.fromAny) DropTriggers(transition);
  for (const auto& state : graph.states) {
    for (const auto& transition : state.transitions) DropTriggers(transition);
  }
}

void Animator::Advance(float seconds) {
  if (graph.states.empty()) return;
  if (bindings.empty()) Bind();
  // Comes before time moves on, so a state entered here already plays in this frame.
  TakeTransition();
  for (Playback& playback : playing) MoveOn(playback, seconds);
  WritePose();
  if (rig) SolveRig();
}

size_t Animator::ParameterIndex(std::string_view name) const {
  const auto found = std::ranges::find(graph.parameters, name, &AnimatorGraph::Parameter::name);
  if (found == graph.parameters.end()) {
    throw std::invalid_argument(fmt::format("{} has no parameter \"{}\"", Describe(), name));
  }
  return found - graph.parameters.begin();
}

void Animator::Bind() {
  for (const auto& state : graph.states) {
    auto& ofState = bindings.emplace_back();
    // One binding for each point in the graph's own order, so that WritePose can use the same
    // state and point indices for both.
    for (const auto& point : state.points) ofState.push_back(mixer.Bind(point.clip));
  }
}

void Animator::Enter(int state, float fadeSeconds, float phase) {
  // Without a fade nothing older can show, so the new state becomes the sole entry.
  if (fadeSeconds <= 0) playing.clear();
  playing.push_back({state, phase, fadeSeconds});
}

void Animator::TakeTransition() {
  const int current = playing.back().state;
  for (const auto& transition : graph.fromAny) {
    // A lasting condition such as a bool would otherwise restart the current state in every frame.
    // A trigger is used up, so it restarts the state just once.
    if ((transition.to != current || transition.isTriggered) && TryTransition(transition)) return;
  }
  for (const auto& transition : graph.states[current].transitions) {
    if (TryTransition(transition)) return;
  }
}

bool Animator::TryTransition(const AnimatorGraph::Transition& transition) {
  // Not at the very end of a clip, where an event that stands there has yet to be passed.
  if (transition.exitPhase > 0 && Phase() <= transition.exitPhase) return false;
  for (const auto& check : transition.checks) {
    const bool isEqual = graph.parameters[check.parameter].value == check.value;
    // Trigger and Equal both need equal values, NotEqual needs different ones. With Equal 2 and a
    // value of 3 both sides are false, so the check fails.
    if (isEqual == (check.test == Test::NotEqual)) return false;
  }
  DropTriggers(transition);
  Enter(transition.to, transition.fadeSeconds, 0);
  return true;
}

void Animator::DropTriggers(const AnimatorGraph::Transition& transition) {
  for (const auto& check : transition.checks) {
    if (check.test == Test::Trigger) graph.parameters[check.parameter].value = 0;
  }
}

// Finds the clips around the parameter's value, relying on points sorted by `at`. With points at
// 0, 2 and 4, a value of 3 gives lower 1, upper 2 and a share of 0.5. From 4 upwards both indices
// name the last point.
Animator::Blend Animator::BlendOf(const AnimatorGraph::State& state) const {
  if (!state.blendParameter) return {0, 0, 0};
  const float value = graph.parameters[*state.blendParameter].value;
  size_t lower = 0;
  while (lower + 1 < state.points.size() && state.points[lower + 1].at <= value) ++lower;
  const size_t upper = std::min(lower + 1, state.points.size() - 1);
  return {lower, upper, InverseLerp(state.points[lower].at, state.points[upper].at, value)};
}

void Animator::MoveOn(Playback& playback, float seconds) {
  const auto& state = graph.states[playback.state];
  const Blend blend = BlendOf(state);
  const AnimationClip& lower = state.points[blend.lower].clip;
  const AnimationClip& upper = state.points[blend.upper].clip;
  const float speed = state.speedParameter ? std::max(graph.parameters[*state.speedParameter].value, 0.f) : 1;
  const float before = playback.phase;
  // Both clips share one phase, which keeps them in step. Halfway between clips of 1 and 0.5
  // seconds it grows by 1.5 lengths a second.
  playback.phase += seconds * speed * Lerp(1 / lower.Seconds(), 1 / upper.Seconds(), blend.upperShare);
  // The speed parameter is left out, so that a state standing still can finish its fade.
  playback.age += seconds;
  // Only the stronger clip of the newest state speaks, or a blend of two gaits would sound every step twice.
  if (&playback != &playing.back()) return;
  (blend.upperShare > 0.5f ? upper : lower).CollectEvents(before, playback.phase, dueEvents);
}

void Animator::WritePose() {
  float weightLeft = 1;
  size_t oldest = playing.size();
  while (oldest > 0 && weightLeft > 0) {
    const Playback& playback = playing[--oldest];
    const auto& state = graph.states[playback.state];
    const auto mix = [&](size_t point, float weight) {
      if (weight > 0) mixer.Mix(state.points[point].clip, bindings[playback.state][point], playback.phase, weight);
    };
    // Goes from newest to oldest, each taking its share of what is left. If the newest has faded
    // in by 0.25, a full one before it gets 0.75 and nothing remains for older ones.
    const float weight = weightLeft * playback.Fade();
    const Blend blend = BlendOf(state);
    mix(blend.lower, weight * (1 - blend.upperShare));
    mix(blend.upper, weight * blend.upperShare);
    weightLeft -= weight;
  }
  // What the loop did not reach is covered completely and can't show again.
  playing.erase(playing.begin(), playing.begin() + std::ptrdiff_t(oldest));
  mixer.Apply(PoseMixer::Unmoved::Rests);
}

void Animator::SolveRig() {
  IkGoals goals;
  Notify<IkListener>(object, [&goals](IkListener& listener) {
    // A listener must also be a Component, or the cast throws. All write to the same goals, so a
    // later one can replace what an earlier one set.
    if (dynamic_cast<Component&>(listener).IsRunning()) listener.OnInverseKinematics(goals);
  });
  rig->Solve(goals, transform);
}

}  // namespace quillory
