#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace quillory {

class Button;
class ContinuousButtonHandler;
class Image;

/// The HUD's controls. Its one action button is off, in tap mode (it clicks) or in hold mode (it is polled).
class GameplayCanvas : public Component {
 public:
  Link<Button> actionBttn;
  Link<ContinuousButtonHandler> actionBttnContinuous;  ///< On the same object as `actionBttn`.
  Link<SceneObject> actionBttnHighlighter;             ///< Shown while the button is live.
  Link<Button> settingsBttn;
  Link<SceneObject> crosshair;
  Link<Image> crosshairFillImage;  ///< A ring round it that shows how far a hold has come.

  /// Tap mode when `isUseAsBttn`, else hold mode. A hold without a purpose keeps the last one, and a finger that is
  /// holding the button goes on holding it.
  void ActivateActionBttn(bool isUseAsBttn, bool isPickForPlacement, bool isPlaceProductInRack,
                          bool showHighlight = true) const;
  /// Actions add up until ResetActionBttn; each ends with its owner.
  void SetAction(const Object& owner, std::function<void()> action) const;
  void ResetActionBttn() const;

  void OnSettingsBttnClicked();

 private:
  void OnStart() override;
};

}  // namespace quillory
