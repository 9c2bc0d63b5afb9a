/*
 * Shows the time of a finished escape and, when closed, sets the run back to its start. Init saves
 * the playtime, puts it in the label and reports it; OnCloseClicked hides the panel, then resets
 * the progress, the player and guard, and the clock. The helpers come from the registry, and the
 * reset of player and guard is borrowed from the caught panel.
 */
#include "prison/outcome/EscapedUICanvas.h"

#include <fmt/format.h>

#include "core/GameManager.h"
#include "core/interaction/InteractionManager.h"
#include "core/panels/UICanvas.h"
#include "core/panels/UICanvases.h"
#include "core/prefs/PrefsManager.h"
#include "core/registry/ReferenceManager.h"
#include "core/sound/SoundManager.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "prison/outcome/CaughtUICanvas.h"
#include "prison/outcome/PlaytimeTracker.h"
#include "prison/tutorial/ObjectiveController.h"
#include "services/reporting/Reports.h"

namespace quillory {

void EscapedUICanvas::OnStart() { closeBtn->onClick.Subscribe(*this, &EscapedUICanvas::OnCloseClicked); }

bool EscapedUICanvas::IsOpen() const { return uiCanvas->object.IsActiveSelf(); }

void EscapedUICanvas::Init() {
  PlaytimeTracker& playtime = *Registry().PlaytimeTracker;
  // The formatted text is built from the saved value, so without this save it would lack the
  // stretch since the last one.
  playtime.SavePlaytime();
  const std::string shown = playtime.GetFormattedPlaytime();
  escapeTimeText->SetText(shown);
  Registry().SoundManager->PlayLvlUpSound();
  ReportDesignEvent("Escaped");
  ReportDesignEvent(fmt::format("Escaped_{}_{}", shown, PrefsManager::currentDay.Get()));
  ReportDesignEvent("EscapedPanel_Shown");
}

void EscapedUICanvas::OnCloseClicked() {
  Registry().UICanvases->VibrateAndSoundBttn(true);
  Registry().UICanvases->OnOffCanvas(*uiCanvas, false, true, false);
  ObjectiveController::SlideBackIn();
  Registry().InteractionManager->ResetRaycast();
  Registry().GameManager->ResetPlayerProgress();
  Registry().UICanvases->caughtUICanvas->ResetPlayerNGuard();
  Registry().PlaytimeTracker->ResetPlaytime();
  ReportDesignEvent("EscapedPanel_Closed");
}

}  // namespace quillory
