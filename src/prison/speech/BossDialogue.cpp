/*
 * Runs the boss's three bubbles: a first call, a line of text and the wanted item. Both of his
 * lines go through Say, which swaps the call for the text bubble, and both quote the price in
 * GameConstants::bossItemTotalPrice, so that has to be set before either is shown. Accepting adds
 * the item bubble, and hiding the text takes the item away too.
 */
#include "prison/speech/BossDialogue.h"

#include "core/state/GameConstants.h"
#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "prison/loot/ItemScriptables.h"
#include "prison/speech/DualDigit.h"
#include "prison/speech/PopPanel.h"

namespace quillory {
namespace {

std::string RewardText() {
  return "<color=green>" + ToDualDigit(GameConstants::bossItemTotalPrice) + "</color><sprite=1>";
}

}  // namespace

void BossDialogue::ResetDialog() {
  initDialogBubble->mainPanel->SetActive(false);
  primaryBubble->mainPanel->SetActive(false);
  sellBubble->mainPanel->SetActive(false);
}

void BossDialogue::ShowInitDialog() const { initDialogBubble->Pop_In(); }

void BossDialogue::InitiatedRequest() const {
  Say("I’m looking for an Item and can offer " + RewardText() + " for it. Would you be interested?");
}

void BossDialogue::ShowPrimaryDialog(const ItemScriptables& item) const {
  Say("Bring me the required Item for " + RewardText());
  ShowItemDialog(item);
}

void BossDialogue::Say(const std::string& text) const {
  initDialogBubble->Pop_Out();
  SetPrimaryTxt(text);
  primaryBubble->Pop_In();
}

void BossDialogue::HidePrimaryDialog() const {
  // With the text bubble already hidden the item bubble is left as it is. After a mere offer the
  // item bubble is not up, and its Pop_Out does nothing.
  if (!primaryBubble->mainPanel->IsActiveSelf()) return;
  primaryBubble->Pop_Out();
  HideItemDialog();
}

void BossDialogue::SetPrimaryTxt(const std::string& text) const { primaryTMP->SetText(text); }

void BossDialogue::ShowItemDialog(const ItemScriptables& item) const {
  bossItemImg->sprite = item.itemSprite;
  itemNameTMP->SetText(item.itemCollectionData.itemNameToDisplay);
  sellBubble->Pop_In();
}

void BossDialogue::HideItemDialog() const { sellBubble->Pop_Out(); }

}  // namespace quillory
