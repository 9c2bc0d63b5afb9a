/*
 * Sets up the gameplay scene for tests of objectives and tutorial. The constructor wraps the
 * scene's own builder, so that BuildChain() runs after it and replaces the shipped objectives and
 * tutorial steps with those of the test. Since chain and steps are read only at that moment, a
 * test may still change them after construction.
 */
#include "prison/tutorial/TutorialGame.h"

#include <fmt/format.h>

#include "engine/text/Label.h"
#include "prison/carpet/CarpetInteractable.h"
#include "prison/dirt/ToiletInteractable.h"
#include "prison/tools/BedInteractable.h"
#include "prison/tutorial/TutorialClass.h"

namespace quillory {
TutorialGame::TutorialGame() {
  const auto gameplay = std::ranges::find(setup.scenes, "GamePlay", &SceneDefinition::name);
  // The former builder is kept by value in the capture, since the assignment replaces it, and it
  // runs first because BuildChain() looks up objects that it creates.
  gameplay->build = [this, build = gameplay->build](SceneObject& root) {
    build(root);
    BuildChain(root);
  };
  PreparePreferences([](Preferences& store) { store.SetInt(PrefsManager::currentObjective.key, 0); });
}

void TutorialGame::BuildChain(SceneObject& root) const {
  ReferenceManager& registry = *root.FindInChildren<ReferenceManager>();
  ObjectiveController& objectives = *registry.ObjectiveController;
  objectives.newObjectiveType.clear();
  for (size_t i = 0; i < chain.size(); ++i) {
    objectives.newObjectiveType.push_back({fmt::format("Objective {}", i + 1), chain[i].kind, chain[i].target, {}});
  }

  TutorialManager& manager = *registry.TutorialManager;
  const std::vector<Ref<Interactable>> points{Ref<Interactable>(*registry.BedInteractable),
                                              Ref<Interactable>(*registry.CarpetInteractable),
                                              Ref<Interactable>(*root.FindInChildren<ToiletInteractable>())};
  // The same order serves the steps below: step i unlocks point i, and at() throws if steps
  // exceeds the three points.
  manager.allInteractables = points;
  manager.allTutorials.clear();
  for (int i = 0; i < steps; ++i) {
    auto& step = manager.object.AddChild(fmt::format("Step{}", i + 1)).Add<TutorialClass>();
    step.tutManager = manager;
    step.tutName = fmt::format("Step{}", i + 1);
    step.tutAttributionEventName = fmt::format("Objective{}", i + 1);
    step.interactable = *points.at(i);
    step.lookAtTarget = points.at(i)->transform;
    step.indicationArrow = step.object.AddChild("Arrow");
    // Off from the start, so that an arrow seen in a test was turned on by its step.
    step.indicationArrow->SetActive(false);
    manager.allTutorials.emplace_back(step);
  }
}

std::string TutorialGame::PanelText() { return Chain().objectiveTxt->Text(); }

}  // namespace quillory
