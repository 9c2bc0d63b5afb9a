/*
 * Ties the panel to the game's clock: opening stops time and closing starts it again, each only on
 * a real change of state. The refill buttons hand over to EnergyManager, which closes the panel
 * after a successful refill.
 */
#include "prison/energy/OutOfEnergyCanvas.h"

#include "core/panels/UICanvas.h"
#include "core/panels/UICanvases.h"
#include "core/registry/ReferenceManager.h"
#include "prison/energy/EnergyManager.h"
#include "services/reporting/Reports.h"

namespace quillory {

bool OutOfEnergyCanvas::IsOpen() const { return uiCanvas->object.IsActiveSelf(); }

void OutOfEnergyCanvas::Open() const {
  if (IsOpen()) return;
  Time::SetScale(0);
  Registry().UICanvases->NewCanvasState(*uiCanvas, true, true, false);
  ReportDesignEvent("OutOfEnergyPanel_Shown");
}

void OutOfEnergyCanvas::Close() const {
  if (!IsOpen()) return;
  Registry().UICanvases->NewCanvasState(*uiCanvas, false, true, false);
  Time::SetScale(1);
}

void OutOfEnergyCanvas::OnClosePressed() {
  Registry().UICanvases->VibrateAndSoundBttn(true);
  Close();
  // Reported for the button only, so a close that follows a refill is not counted here.
  ReportDesignEvent("OutOfEnergyPanel_Closed");
}

void OutOfEnergyCanvas::RestoreEnergy() {
  Registry().UICanvases->VibrateAndSoundBttn(true);
  Registry().EnergyManager->RestoreEnergy();
}

void OutOfEnergyCanvas::RestoreEnergyOnAd() { Registry().EnergyManager->RestoreEnergyOnAd(); }

}  // namespace quillory
