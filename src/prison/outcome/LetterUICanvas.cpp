/*
 * Fills the letter panel with the current text, then marks the letter as read and hides it.
 */
#include "prison/outcome/LetterUICanvas.h"

#include "core/registry/ReferenceManager.h"
#include "engine/text/Label.h"
#include "prison/outcome/LetterManager.h"
#include "services/reporting/Reports.h"

namespace quillory {

void LetterUICanvas::Init() {
  letterManager = Registry().LetterManager;
  letterInstText->SetText(letterManager->GetCurrentLetterInstruction());
  LetterManager::letterRead = 1;
  // Looks for the mark set just above, so it has to come second.
  letterManager->HideIfRead();
  ReportDesignEvent("Letter_Opened");
}

}  // namespace quillory
