#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace quillory {

class Image;
class Label;
class PopPanel;
struct ItemScriptables;

/// The boss's speech bubbles: his call, his request, and the item that he wants.
class BossDialogue : public Component {
 public:
  Link<SceneObject> dialogPanel;
  Link<PopPanel> initDialogBubble;
  Link<PopPanel> primaryBubble;
  Link<Label> primaryTMP;
  Link<PopPanel> sellBubble;  ///< Shows the item.
  Link<Label> itemNameTMP;
  Link<Image> bossItemImg;

  /// Hides every bubble at once.
  void ResetDialog();

  void ShowInitDialog() const;
  /// He makes his offer.
  void InitiatedRequest() const;
  /// The player has accepted, and is told what to bring.
  void ShowPrimaryDialog(const ItemScriptables& item) const;
  /// The item goes with it.
  void HidePrimaryDialog() const;
  void SetPrimaryTxt(const std::string& text) const;

  void ShowItemDialog(const ItemScriptables& item) const;
  void HideItemDialog() const;

 private:
  void OnStart() override { ResetDialog(); }

  void Say(const std::string& text) const;
};

}  // namespace quillory
