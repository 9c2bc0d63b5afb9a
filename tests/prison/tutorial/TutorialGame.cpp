#include "prison/tutorial/TutorialGame.h"

#include <fmt/format.h>

#include "engine/text/Label.h"
#include "prison/carpet/CarpetInteractable.h"
#include "prison/dirt/ToiletInteractable.h"
#include "prison/tools/BedInteractable.h"
#include "prison/tutorial/TutorialClass.h"

namespace quillory {
namespace {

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
  ObjectiveController& objectives = *registry.ObjectiveController;
  for (size_t i = 0; i < chain.size(); ++i) {
    objectives.newObjectiveType.push_back({fmt::format("Objective {}", i + 1), chain[i].kind, chain[i].target, {}});
  }

  TutorialManager& manager = *registry.TutorialManager;
  const std::vector<Ref<Interactable>> points{Ref<Interactable>(*registry.BedInteractable),
                                              Ref<Interactable>(*registry.CarpetInteractable),
                                              Ref<Interactable>(*root.FindInChildren<ToiletInteractable>())};
  manager.allInteractables = points;
  for (int i = 0; i < steps; ++i) {
    auto& step = manager.object.AddChild(fmt::format("Step{}", i + 1)).Add<TutorialClass>();
    step.tutManager = manager;
    step.tutName = fmt::format("Step{}", i + 1);
    step.tutAttributionEventName = fmt::format("Objective{}", i + 1);
    step.interactable = *points.at(i);
    step.lookAtTarget = points.at(i)->transform;
    step.indicationArrow = step.object.AddChild("Arrow");
    step.indicationArrow->SetActive(false);
    manager.allTutorials.emplace_back(step);
  }
}

std::string TutorialGame::PanelText() { return Chain().objectiveTxt->Text(); }

}  // namespace quillory
