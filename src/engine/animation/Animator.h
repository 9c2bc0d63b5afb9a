#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/animation/Animated.h"
#include "engine/animation/AnimatorGraph.h"
#include "engine/animation/InverseKinematics.h"

namespace quillory {

/// Plays a graph of states on its object. What some state moves and the playing one does not goes back to how it was
/// built. Hidden or disabled, it leaves the pose as it is and drops its triggers; it then begins again in its first
/// state, with its other parameters kept. Naming a state or parameter that the graph lacks throws.
class Animator : public Animated {
 public:
  Animator() = default;
  explicit Animator(AnimatorGraph firstGraph) { SetGraph(std::move(firstGraph)); }

  /// Begins again. Parameters that both graphs have keep their values.
  void SetGraph(AnimatorGraph newGraph);
  /// Turns on the inverse-kinematics pass, which asks the IkListeners on this object.
  void SetRig(const IkRig& newRig);

  void SetFloat(std::string_view name, float value) { graph.parameters[ParameterIndex(name)].value = value; }
  void SetInt(std::string_view name, int value) { SetFloat(name, float(value)); }
  void SetBool(std::string_view name, bool value) { SetFloat(name, value); }
  void SetTrigger(std::string_view name) { SetFloat(name, 1); }
  void ResetTrigger(std::string_view name) { SetFloat(name, 0); }
  float GetFloat(std::string_view name) const { return graph.parameters[ParameterIndex(name)].value; }

  /// Starts the state afresh, also when it is playing. `phase` is the share of its length to skip.
  void Play(std::string_view state, float phase = 0) { Enter(graph.StateIndex(state), 0, phase); }
  void CrossFade(std::string_view state, float fadeSeconds) { Enter(graph.StateIndex(state), fadeSeconds, 0); }
  /// During a fade, the state that is fading in.
  const std::string& StateName() const { return graph.states.at(playing.back().state).name; }
  /// How many of its lengths that state has played.
  float Phase() const { return playing.back().phase; }

 private:
  struct Playback {
    int state = 0;
    float phase = 0;
    float fadeSeconds = 0;
    float age = 0;  ///< Seconds.

    float Fade() const { return age >= fadeSeconds ? 1 : SmoothStep(0, fadeSeconds, age); }
  };
  /// Two neighbouring clips of a state.
  struct Blend {
    size_t lower;
    size_t upper;
    float upperShare;
  };

  void OnDisable() override;
  void Advance(float seconds) override;

  size_t ParameterIndex(std::string_view name) const;
  void Bind();
  void Enter(int state, float fadeSeconds, float phase);
  void TakeTransition();
  bool TryTransition(const AnimatorGraph::Transition& transition);
  void DropTriggers(const AnimatorGraph::Transition& transition);
  Blend BlendOf(const AnimatorGraph::State& state) const;
  void MoveOn(Playback& playback, float seconds);
  void WritePose();
  void SolveRig();

  AnimatorGraph graph;
  std::vector<std::vector<PoseMixer::Binding>> bindings;  ///< By state and clip.
  std::vector<Playback> playing{Playback{}};              ///< Each fades in over the mix of those before it.
  std::optional<IkRig> rig;
};

}  // namespace quillory
