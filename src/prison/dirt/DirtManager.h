#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace quillory {

class Animator;
class DirtInteractable;
struct PileRules;

/// The dirt that digging leaves: the lump on the blade, the pile in the cell and the handful on its way to the toilet.
class DirtManager : public Component {
 public:
  Ref<Animator> anim;  ///< Of the hands. Without it a handful is gone at once.
  Link<SceneObject> dirtPileInHand;
  Link<SceneObject> dirtPileOnFloor;  ///< Its scale is the pile's size.
  Link<SceneObject> dirtPileOnTool;
  Link<DirtInteractable> dirtInteractable;  ///< Its object shows while there is a pile.
  float dirtToIncrease = 0.2f;              ///< What a swing adds to the pile's size, and a handful takes.
  float dirtSpeed = 0.2f;                   ///< Seconds that the pile takes to reach a new size.
  std::vector<float> dirtLevels;            ///< Ascending: the smallest pile, and the caps that tools choose from.

  /// True as often as `chance`, from 0 to 1, says.
  static bool PileProbability(float chance);

  /// The cap: a better tool raises it, a better toilet lowers it.
  float GetDirtLevels() const;
  /// The handful is falling into the toilet, and still counts as carried.
  bool IsDropping() const;
  /// No pile and empty hands, as after an arrest.
  void Reset_DirtPresent();

 private:
  void OnWake() override;
  void OnStart() override;
  /// A handful on its way into the toilet is gone by the time the game is saved.
  void OnPause(bool paused) override;

  PileRules Rules() const;
  void InitDirtLevels();
  void SetDirtLevels();
  void AddDirt(float newSize);
  void TakeDirt();
  void DoLerp() { routine.Restart(*this, ScalePile()); }
  Routine ScalePile();

  Task CheckIfDirtPresentInHand();
  void ActivateDirtInHand();
  void DeactivateDirtInHand();
  void KeepPerforming();
  void ShowTool(bool shown) const;

  void ActivateDirt(bool on) { dirtPileOnTool->SetActive(on); }
  void SetToolDirt(Transform& place);

  RoutineSlot routine;
};

}  // namespace quillory
