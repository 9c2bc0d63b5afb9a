#pragma once

#include "core/interaction/TapInteractable.h"

namespace quillory {

class Animator;

/// The cook behind the counter. Once a day at lunch he hands a tray across, and a second tap eats it.
class ChefInteractable : public TapInteractable {
 public:
  ChefInteractable() {
    hintStr = "Interact with Chef to get Lunch";
    hintHidesItself = true;
  }

  Link<Animator> anim;        ///< Has the triggers "Give" and "Idle".
  Link<SceneObject> foodish;  ///< The tray in his hands.
  bool IsLunchInHand = false;
  float handOutSeconds = 3;  ///< Real seconds from the first tap until the tray can be taken.

 private:
  void OnStart() override { foodish->SetActive(false); }
  /// A tray that he is holding out when the hall closes is put away.
  void OnDisable() override;

  bool IsAvailable() const override;
  void OnInteracted() override;

  void Eat();
  Routine HandOut();

  RoutineSlot routine;
};

}  // namespace quillory
