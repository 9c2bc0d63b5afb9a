#pragma once

#include <string>
#include <vector>

#include "core/state/DayPart.h"
#include "engine/scene/Component.h"

namespace quillory {

class Camera;
class Canvas;
class GameplayCanvas;
class Interactable;
class PopPanel;
class ReferenceManager;
class TutorialClass;

/// Runs the first steps of the objective chain as a guided tutorial: each step locks every other interaction point,
/// points at its own and swings the camera there. Past the last step it shows the reward, until it is claimed.
class TutorialManager : public Component {
 public:
  float initialDelay = 1;  ///< Scaled seconds that the camera looks at a step's point.
  float endDelay = 2;      ///< Scaled seconds before the completion panel.
  Link<SceneObject> tutorialStartPanel;
  Link<PopPanel> tutStartPopPanel;
  Link<SceneObject> tutorialCompletePanel;
  Link<PopPanel> tutCompletePopPanel;
  Link<Canvas> gpCanvas;
  /// Whichever of the two runs is the view.
  Link<Camera> cnMainCam;
  Link<Camera> cnTutCam;
  Ref<SceneObject> letter;
  std::vector<Ref<Interactable>> allInteractables;  ///< Locked while a step runs.
  std::vector<Ref<TutorialClass>> allTutorials;     ///< At most as many as the chain has objectives.
  Ref<TutorialClass> currentTutorialClass;

  // Taken from the registry at the start.
  Ref<GameplayCanvas> gameplayCanvas;
  Ref<ReferenceManager> refMan;

  double tutorialStartTime = 0;  ///< Seconds since 1970, when the step clock last started.
  DayPart currentHour = DayPart::Morning;

  bool IsPastTheSteps() const;
  /// Shows the step at "CurrentObjective".
  void LaunchTutorial();
  void DoThisWithDelay();
  void CamLookAtInteractable();
  /// After every objective: the next step, or the end.
  void AddTut();
  void TutorialComplete();
  void WaitForComplete();
  void ClaimRewards();
  void SetAllInteractables(bool state) const;
  void CloseStartPanel() const;
  /// Reports how long the step took, and starts the step clock again.
  void SendAttribution_TutorialComplete(int stepId, const std::string& stepName);

 private:
  void OnStart() override;

  void ShowJoystick(bool shown) const;
  void LookBack();

  Vec3 lookRotation{0};  ///< Euler angles towards the last step's target.
};

}  // namespace quillory
