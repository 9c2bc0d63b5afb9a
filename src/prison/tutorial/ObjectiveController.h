#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "prison/tutorial/NewObjectiveType.h"

namespace quillory {

class ClipPlayer;
class Label;
class ReferenceManager;
class TutorialManager;

/// Leads the player along the objective chain, whose place is "CurrentObjective", and shows the current objective on
/// a panel that slides out with a tick when it is done and comes back with the next.
class ObjectiveController : public Component {
 public:
  Link<SceneObject> ObjectivePanel;
  Link<Label> objectiveTxt;
  Link<SceneObject> tick;
  float tickTime = 1;  ///< Real seconds that the tick shows before the panel slides out.
  Link<ClipPlayer> objPanelAnimation;
  std::string slideInAnimName = "SlideIn";
  std::string slideOutAnimName = "SlideOut";
  float slideOutTime = 0.5f;  ///< Real seconds; shorter than the clip, and the next objective cuts it off.
  std::vector<NewObjectiveType> newObjectiveType;
  /// The entry at "CurrentObjective"; empty before the start and once the chain is done.
  const NewObjectiveType* currentActiveObjective = nullptr;

  // Taken from the registry at the start.
  Ref<ReferenceManager> refMan;
  Ref<TutorialManager> tutManager;

  bool IsChainFinished() const;
  /// What the panel says for the current objective.
  std::string ObjectiveText() const;

  /// Makes the entry at "CurrentObjective" current and raises its start event.
  void CheckObjectives();
  /// Shows the current objective, sliding in.
  void CheckObjectiveUI();
  /// After an upgrade objective of `kind` has become current, completes it 2 s later if its level is already reached.
  Task DoCheckInitial(Objectives kind);

  /// For a panel that has closed: the objective panel comes back if it was showing.
  void ActivateAndSlideInIfWasActive();
  void CloseObjectivePanel();
  /// For an objective's start event.
  void EnableTreasureBox() const;

  // For the panels of the game, which work with or without the chain in the scene.
  static void HideObjectivePanel();
  static void SlideBackIn();

 private:
  void OnStart() override;

  void OnProgression(Objectives kind, std::optional<int> value);
  /// The text anew, without sliding.
  void RefreshPanel();
  void OnObjectiveComplete();
  Routine ShowCompletion();
  void PlayClip(const std::string& name) const;
};

}  // namespace quillory
