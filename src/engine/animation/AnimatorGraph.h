#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"

namespace quillory {

/// An animator's states and the ways between them. It begins in the state that was added first. A parameter exists
/// once something names it, and begins at 0.
///
///     graph.AddBlend("Move", "Speed", {{0, idle}, {2, walk}, {4, run}});
///     graph.AddState("Wave", wave);
///     graph.AddTransitionFromAny("Wave", 0.2f, {Trigger("Greet")});
///     graph.AddExit("Wave", "Move", 0.3f);
class AnimatorGraph {
 public:
  struct Condition {
    enum class Test { Trigger, Equal, NotEqual };

    std::string parameter;
    Test test;
    float value = 0;
  };
  using Conditions = std::vector<Condition>;

  struct BlendPoint {
    float at;  ///< The parameter's value at which only this clip shows.
    AnimationClip clip;
  };

  void AddState(std::string name, AnimationClip clip);
  /// Mixes the two clips around the parameter's value, keeping them in step whatever their lengths.
  void AddBlend(std::string name, std::string_view parameter, std::vector<BlendPoint> points);
  /// The state plays at the rate of a float parameter, which begins at 1. Below 0 it stands still.
  void SetSpeedParameter(std::string_view state, std::string_view parameter);
  /// For a parameter that nothing in the graph names, or that begins at another value.
  void AddParameter(std::string_view name, float firstValue = 0);

  // The first transition whose conditions all hold is taken, those from any state before the others. Add states first.
  void AddTransition(std::string_view from, std::string_view to, float fadeSeconds, const Conditions& conditions);
  /// Only a trigger makes it restart the state it leads to.
  void AddTransitionFromAny(std::string_view to, float fadeSeconds, const Conditions& conditions);
  /// Taken once `from` has played for `exitPhase` of its length.
  void AddExit(std::string_view from, std::string_view to, float fadeSeconds, float exitPhase = 1,
               const Conditions& conditions = {});

 private:
  friend class Animator;

  struct Parameter {
    std::string name;
    float value = 0;
  };
  struct Check {
    int parameter;
    Condition::Test test;
    float value;
  };
  struct Transition {
    int to;
    float fadeSeconds;
    float exitPhase;
    std::vector<Check> checks;
    bool isTriggered = false;
  };
  struct State {
    std::string name;
    std::vector<BlendPoint> points;
    std::optional<int> blendParameter;
    std::optional<int> speedParameter;
    std::vector<Transition> transitions;
  };

  /// Throws when there is none.
  int StateIndex(std::string_view name) const;
  int DeclareParameter(std::string_view name);
  Transition MakeTransition(std::string_view to, float fadeSeconds, float exitPhase, const Conditions& conditions);

  std::vector<State> states;
  std::vector<Transition> fromAny;
  std::vector<Parameter> parameters;
};

/// Holds from SetTrigger until a transition uses it up.
AnimatorGraph::Condition Trigger(std::string parameter);
AnimatorGraph::Condition IntIs(std::string parameter, int value);
AnimatorGraph::Condition IntIsNot(std::string parameter, int value);
AnimatorGraph::Condition BoolIs(std::string parameter, bool value);

}  // namespace quillory
