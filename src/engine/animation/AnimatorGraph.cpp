/*
 * Builds the graph that an Animator plays, turning the names of states and parameters into indices
 * as each part is added. States and parameters are only ever appended, which keeps the stored
 * indices valid. A state must exist before a transition names it, whereas a parameter is created
 * on first mention.
 */
#include "engine/animation/AnimatorGraph.h"

#include <fmt/format.h>

#include <stdexcept>

namespace quillory {

using Test = AnimatorGraph::Condition::Test;

void AnimatorGraph::AddState(std::string name, AnimationClip clip) {
  // A plain state is a blend with a single point and no parameter, so the animator needs no
  // separate path for it.
  states.push_back({std::move(name), {{0, std::move(clip)}}, {}, {}, {}});
}

void AnimatorGraph::AddBlend(std::string name, std::string_view parameter, std::vector<BlendPoint> points) {
  // The animator reads the first point unchecked, so a state must have at least one.
  if (points.empty()) throw std::invalid_argument(fmt::format("the blend \"{}\" has no clips", name));
  std::ranges::sort(points, {}, &BlendPoint::at);
  states.push_back({std::move(name), std::move(points), DeclareParameter(parameter), {}, {}});
}

void AnimatorGraph::SetSpeedParameter(std::string_view state, std::string_view parameter) {
  // At the usual first value of 0 the state would stand still. This also overwrites a value the
  // parameter was given earlier.
  AddParameter(parameter, 1);
  states[StateIndex(state)].speedParameter = DeclareParameter(parameter);
}

void AnimatorGraph::AddParameter(std::string_view name, float firstValue) {
  const int index = DeclareParameter(name);
  parameters[index].value = firstValue;
}

void AnimatorGraph::AddTransition(std::string_view from, std::string_view to, float fadeSeconds,
                                  const Conditions& conditions) {
  // An exit phase of 0 means that the transition waits for nothing but its conditions.
  AddExit(from, to, fadeSeconds, 0, conditions);
}

void AnimatorGraph::AddTransitionFromAny(std::string_view to, float fadeSeconds, const Conditions& conditions) {
  fromAny.push_back(MakeTransition(to, fadeSeconds, 0, conditions));
}

void AnimatorGraph::AddExit(std::string_view from, std::string_view to, float fadeSeconds, float exitPhase,
                            const Conditions& conditions) {
  states[StateIndex(from)].transitions.push_back(MakeTransition(to, fadeSeconds, exitPhase, conditions));
}

int AnimatorGraph::StateIndex(std::string_view name) const {
  // If two states have the same name, the one added first is found.
  const auto found = std::ranges::find(states, name, &State::name);
  if (found == states.end()) throw std::invalid_argument(fmt::format("the animator has no state \"{}\"", name));
  return int(found - states.begin());
}

int AnimatorGraph::DeclareParameter(std::string_view name) {
  // For an unknown name the search ends at the size of the list, which is just the index that the
  // appended parameter gets.
  const size_t index = std::ranges::find(parameters, name, &Parameter::name) - parameters.begin();
  if (index == parameters.size()) parameters.push_back({std::string(name)});
  return int(index);
}

AnimatorGraph::Transition AnimatorGraph::MakeTransition(std::string_view to, float fadeSeconds, float exitPhase,
                                                        const Conditions& conditions) {
  Transition transition{StateIndex(to), fadeSeconds, exitPhase, {}};
  for (const Condition& condition : conditions) {
    transition.checks.push_back({DeclareParameter(condition.parameter), condition.test, condition.value});
    // One trigger among the conditions is enough to let a transition from any state restart its
    // own target.
    transition.isTriggered |= condition.test == Test::Trigger;
  }
  return transition;
}

AnimatorGraph::Condition Trigger(std::string parameter) { return {std::move(parameter), Test::Trigger, 1}; }

AnimatorGraph::Condition IntIs(std::string parameter, int value) {
  // Values are compared exactly as floats, which hold every int up to 16777216 without rounding.
  return {std::move(parameter), Test::Equal, float(value)};
}

AnimatorGraph::Condition IntIsNot(std::string parameter, int value) {
  return {std::move(parameter), Test::NotEqual, float(value)};
}

// SetBool stores 1 or 0, so true matches 1 and no other number.
AnimatorGraph::Condition BoolIs(std::string parameter, bool value) { return IntIs(std::move(parameter), value); }

}  // namespace quillory
