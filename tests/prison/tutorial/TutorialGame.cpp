#include "prison/tutorial/TutorialGame.h"

#include <fmt/format.h>

#include "core/interaction/GameplayCanvas.h"
#include "core/panels/UICanvases.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/render/Camera.h"
#include "engine/text/Label.h"
#include "engine/ui/Canvas.h"
#include "prison/carpet/CarpetInteractable.h"
#include "prison/dirt/ToiletInteractable.h"
#include "prison/speech/PopPanel.h"
#include "prison/tools/BedInteractable.h"
#include "prison/tutorial/TutorialClass.h"

namespace quillory {
namespace {

constexpr float kSlideSeconds = 0.35f;

/// Wakes before the rest of the scene and, after it, puts back the stored tutorial state that the scene's shortcut
/// past the tutorial overwrote.
class StoredTutorialState : public Component {
 public:
  int tutorialCompleted = 0;

 private:
  void OnWake() override { tutorialCompleted = PrefsManager::tutorialCompleted; }
};

class RestoredTutorialState : public Component {
 public:
  Link<StoredTutorialState> stored;

 private:
  void OnWake() override { PrefsManager::tutorialCompleted = stored->tutorialCompleted; }
};

SceneObject& AddPopPanel(SceneObject& parent, const std::string& name, Ref<PopPanel>& pop) {
  SceneObject& panel = parent.AddChild(name);
  pop = panel.Add<PopPanel>();
  panel.SetActive(false);
  return panel;
}

}  // namespace

TutorialGame::TutorialGame() {
  const auto gameplay = std::ranges::find(setup.scenes, "GamePlay", &SceneDefinition::name);
  gameplay->build = [this, build = gameplay->build](SceneObject& root) {
    auto& stored = root.AddChild("StoredTutorialState").Add<StoredTutorialState>();
    build(root);
    if (playsTheTutorial) root.AddChild("RestoredTutorialState").Add<RestoredTutorialState>().stored = stored;
    BuildChain(root);
  };
}

void TutorialGame::BuildChain(SceneObject& root) const {
  ReferenceManager& registry = *root.FindInChildren<ReferenceManager>();
  UICanvases& canvases = *registry.UICanvases;
  SceneObject& tutorial = root.AddChild("Tutorial");

  auto& objectives = tutorial.Add<ObjectiveController>();
  SceneObject& panel = canvases.objCanvas->object.AddChild("ObjectivePanel");
  auto& slides = panel.Add<ClipPlayer>();
  slides.AddClip("SlideIn", AnimationClip(kSlideSeconds).Position("", {{0, {300, 0, 0}}, {kSlideSeconds, kZero}}));
  slides.AddClip("SlideOut", AnimationClip(kSlideSeconds).Position("", {{0, kZero}, {kSlideSeconds, {300, 0, 0}}}));
  objectives.objPanelAnimation = slides;
  objectives.ObjectivePanel = panel;
  objectives.objectiveTxt = panel.AddChild("Text").Add<Label>();
  SceneObject& tick = panel.AddChild("Tick");
  tick.SetActive(false);
  objectives.tick = tick;
  for (size_t i = 0; i < chain.size(); ++i) {
    objectives.newObjectiveType.push_back({fmt::format("Objective {}", i + 1), chain[i].kind, chain[i].target, {}});
  }
  panel.SetActive(false);
  registry.ObjectiveController = objectives;

  auto& manager = tutorial.Add<TutorialManager>();
  Ref<PopPanel> pop;
  manager.tutorialStartPanel = AddPopPanel(canvases.object, "TutorialStart", pop);
  manager.tutStartPopPanel = pop;
  manager.tutorialCompletePanel = AddPopPanel(canvases.object, "TutorialComplete", pop);
  manager.tutCompletePopPanel = pop;
  manager.gpCanvas = *canvases.gameplayCanvas->object.FindInParents<Canvas>();
  manager.cnMainCam = registry.PlayerController->playerCam;
  auto& tutorialCam = tutorial.AddChild("TutorialCam").Add<Camera>();
  tutorialCam.order = registry.PlayerController->playerCam->order + 1;
  manager.cnTutCam = tutorialCam;
  const std::vector<Ref<Interactable>> points{Ref<Interactable>(*registry.BedInteractable),
                                              Ref<Interactable>(*registry.CarpetInteractable),
                                              Ref<Interactable>(*root.FindInChildren<ToiletInteractable>())};
  manager.allInteractables = points;
  for (int i = 0; i < steps; ++i) {
    auto& step = tutorial.AddChild(fmt::format("Step{}", i + 1)).Add<TutorialClass>();
    step.tutManager = manager;
    step.tutName = fmt::format("Step{}", i + 1);
    step.tutAttributionEventName = fmt::format("Objective{}", i + 1);
    step.interactable = *points.at(i);
    step.lookAtTarget = points.at(i)->transform;
    step.indicationArrow = step.object.AddChild("Arrow");
    step.indicationArrow->SetActive(false);
    manager.allTutorials.emplace_back(step);
  }
  registry.TutorialManager = manager;
}

std::string TutorialGame::PanelText() { return Chain().objectiveTxt->Text(); }

}  // namespace quillory
