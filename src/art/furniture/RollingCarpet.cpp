/*
 * Rolls a carpet by rebuilding its mesh: the clips from Graph animate the rolled share through
 * SetRolled, which hands the neighbouring MeshRenderer a new model.
 */
#include "art/furniture/RollingCarpet.h"

#include "art/furniture/Carpet.h"
#include "engine/render/MeshRenderer.h"

namespace quillory {

AnimatorGraph RollingCarpet::Graph() {
  const FloatProperty share = MethodProperty<RollingCarpet, &RollingCarpet::Rolled, &RollingCarpet::SetRolled>();
  AnimatorGraph graph;
  graph.AddState("Flat", AnimationClip());
  graph.AddState(kRollUp, AnimationClip(1).Float("", share, {{0, 0}, {1, 1}}));
  graph.AddState(kRollOut, AnimationClip(1).Float("", share, {{0, 1}, {1, 0}}));
  for (const char* state : {kRollUp, kRollOut}) graph.SetSpeedParameter(state, "speedMultiplier");
  return graph;
}

void RollingCarpet::SetRolled(float share) {
  // An unchanged share stops here and spares the rebuild. As rolled starts at 0, setting 0 on a
  // new carpet builds nothing.
  if (std::exchange(rolled, share) == share) return;
  MeshRenderer& renderer = object.Get<MeshRenderer>();
  // A carpet that has been given another weave keeps it as it rolls.
  for (const Model::Part& part : renderer.GetModel().parts) {
    if (part.material) {
      weave = part.material;
      break;
    }
  }
  // With no material found on the old model, the last known weave is used.
  renderer.SetModel(Carpet(weave, rolled).ToModel());
}

}  // namespace quillory
