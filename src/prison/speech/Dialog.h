#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace quillory {

class Label;
class PopPanel;
class PurchaseAble;

/// The speech bubbles of an ordinary character: a remark, a sum of tissues, and an offer.
class Dialog : public Component {
 public:
  Link<SceneObject> dialogPanel;
  Link<PopPanel> primaryBubble;
  Link<Label> primaryInstTMP;
  Link<PopPanel> sellBubble;
  Link<Label> sellValueTMP;
  Link<PopPanel> itemBubble;
  Link<Label> itemTitleTMP;
  Link<Label> itemDescTMP;
  Link<Label> itemPriceTMP;

  /// Hides every bubble at once.
  void ResetDialog();

  void ShowPrimaryDialog(const std::string& text) const;
  /// With `hide` it goes again after `stayTime` seconds of game time.
  void ShowHidePrimaryDialog(const std::string& text, bool hide, float stayTime);
  void HidePrimaryDialog() const;

  void ShowSellDialog(int value) const;
  void HideSellDialog() const;

  void ShowItemDescDialog(const PurchaseAble& offer) const;
  void HideItemDescDialog() const;

  void ShowDialogCanvas() const { dialogPanel->SetActive(true); }
  void HideDialogCanvas() const { dialogPanel->SetActive(false); }

 private:
  void OnStart() override { ResetDialog(); }
};

}  // namespace quillory
