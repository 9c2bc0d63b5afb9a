#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "prison/tools/DigTools.h"

namespace quillory {

class Animator;
class MyTool;

/// Owns the model of the current tool, and takes it between the player's hand and its hiding place.
class ToolsManager : public Component {
 public:
  Link<SceneObject> toolsObject;  ///< Carries `toolAnim`.
  Link<Animator> toolAnim;
  std::vector<DigTools> toolsLevels;
  Link<Transform> toolsFirstTimePos;  ///< Where the tool waits until the player first picks it up.
  float toolHideSpeed = 2;            ///< Seconds that a move takes.

  // From the start step on.
  Ref<SceneObject> toolObj;
  Ref<MyTool> myTool;

  /// Puts the tool where "isToolInHand" says that it is.
  void CheckTool(bool withMove);
  void ShowTool(bool withMove);
  void HideTool(bool withMove);
  void ToggleTool();
  /// Out of the hand at once, as after an arrest.
  void ResetTool();

  /// The model stays until TakeUpgradedToolInHand.
  void UpgradeTool() const;
  /// Never an arrest, even during the guard's round.
  void TakeUpgradedToolInHand();
  void DowngradeTool();
  /// Replaces the model by that of the stored tier, in the hand.
  void SetCurrentTool();

  void ToggleAnim(bool on) const;
  void ResetAnim() const;

 private:
  void OnStart() override;

  void InitTool();
  void PutTool(const Ref<Transform>& place, Layer layer, bool withMove);
  Routine MoveTool(Ref<Transform> place, Layer layer);
  void RestTool(const Transform& place, Layer layer) const;

  Layer handToolsLayer{"Tools"};
  Layer hiddenToolsLayer{"Default"};
  RoutineSlot routine;
};

}  // namespace quillory
