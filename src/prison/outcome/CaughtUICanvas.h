#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/Sprite.h"

namespace quillory {

class Button;
class Image;
class Label;
class SoundManager;
class UICanvas;
class UICanvases;

/// What the caught panel shows for one reason of arrest.
struct CaughtReasonData {
  std::string instStr;
  Sprite caughtSprite;
};

/// Ends an arrest: the player keeps his tunnel for cash or an ad, or closes the panel and loses it.
class CaughtUICanvas : public Component {
 public:
  Link<UICanvas> uiCanvas;
  Link<Button> keepProgress_OnCash_Btn;
  Link<Button> keepProgress_OnReward_Btn;
  Link<Button> closeBtn;
  int keepProgressCashCost = 0;
  Link<Label> caughtReasonTxt;
  Link<Image> caughtReasonImg;
  CaughtReasonData caughtRD_CarpetOpen;
  CaughtReasonData caughtRD_DirtPresent;
  CaughtReasonData caughtRD_ToolInHand;
  CaughtReasonData caughtRD_NotInCell;

  /// Stops time and shows the reason in `GameConstants::caughtReason`; before the panel opens.
  void Init();
  bool IsOpen() const;

  void KeepProgress_OnCash();
  void KeepProgress_OnReward();
  void OnCloseClicked();
  /// The rewarded ad has paid.
  void OnKeepPlayerProgressRewardClaimed();
  void KeepPlayerProgress();
  void ResetPlayerProgress() const;
  /// Also what the escaped panel does when it closes.
  void ResetPlayerNGuard() const;

 private:
  void OnStart() override;
  void SetPanels() const;

  Ref<SoundManager> soundManager;
  Ref<UICanvases> uiCanvases;
};

}  // namespace quillory
