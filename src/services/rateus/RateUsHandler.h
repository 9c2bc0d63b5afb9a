#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace quillory {

class UICanvas;

/// Runs the rate-us panel that it sits on: a star choice, or the close button. Four or five stars start the store's
/// review. Play stands still while it is open.
class RateUsHandler : public Component {
 public:
  Ref<SceneObject> ReviewObject;  ///< Carries the ReviewManger; shown to start the review.
  Ref<SceneObject> Hand;          ///< Points at the stars until one is chosen.
  Link<UICanvas> ratePanelUICanvas;
  std::vector<Ref<SceneObject>> ToHideOnEnableObjects;
  std::vector<Ref<SceneObject>> AllStars;  ///< The lit stars, in order.
  int rateValue = 0;

  /// `fill` is 0.2 for the first star up to 1 for the fifth.
  void FillImage(float fill);
  void OnClosePressed();
  void OnRateOrClosePanel(float fill, std::string_view eventPrefix);

  /// The stars that a fill lights: 3 for 0.6, whatever its rounding.
  static int StarsFor(float fill);
  /// The fill as stars, with up to seven significant digits in the device's culture: "3", "4.5".
  static std::string StarsText(float fill);

 private:
  void OnEnable() override;
  void OnDisable() override;
  Routine Rate(float fill);

  bool isAnswered = false;  ///< A second choice while the first is under way counts for nothing.
};

}  // namespace quillory
