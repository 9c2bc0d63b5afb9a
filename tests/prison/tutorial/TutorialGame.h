#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "core/prefs/PrefsManager.h"
#include "core/state/Objectives.h"
#include "prison/tutorial/ObjectiveController.h"
#include "prison/tutorial/TutorialManager.h"
#include "support/GameTest.h"

namespace quillory {

class Camera;
class Label;
class TutorialClass;

/// The gameplay scene with an objective chain in its controller and the tutorial over the chain's first steps.
class TutorialGame : public GameTest {
 public:
  struct Entry {
    Objectives kind;
    float target = 0;
  };

  TutorialGame();

  /// Read when the scene is built; each step unlocks the next of the bed, the carpet and the toilet.
  std::vector<Entry> chain{{Objectives::Dig, 0}, {Objectives::Items, 3}};
  int steps = 0;

  ObjectiveController& Chain() { return *Game().ObjectiveController; }
  TutorialManager& Tutorial() { return *Game().TutorialManager; }
  std::string PanelText();
  bool TickShown() { return Chain().tick->IsActive(); }
  /// Tick, slide-out and a frame.
  double CompletionSeconds() { return Chain().tickTime + Chain().slideOutTime + 0.1; }

 private:
  void BuildChain(SceneObject& root) const;
};

}  // namespace quillory
