/*
 * Wires the panel's buttons at the start and runs the check behind each one. The handlers for
 * opening, closing, layers and names first give the usual button feedback through UICanvases.
 * CheckLayer and ShowNames share one output label, so each result replaces the one before.
 */
#include "services/debug/DebugToolsCanvas.h"

#include <fmt/ranges.h>

#include "core/panels/UICanvases.h"
#include "core/registry/ReferenceManager.h"
#include "core/settings/SettingsCanvas.h"
#include "engine/text/InputField.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "services/AppSettings.h"
#include "services/debug/BackgroundThreadCrash.h"
#include "services/debug/LayerChecker.h"
#include "services/debug/NameDisplay.h"
#include "services/debug/SimulateCrashExit.h"

namespace quillory {

bool DebugToolsCanvas::IsAllowed() { return AppSettings::Current().Get<bool>("debug.toolsPanel"); }

void DebugToolsCanvas::OnStart() {
  openBtn->object.SetActive(IsAllowed());
  openBtn->onClick.Subscribe(*this, &DebugToolsCanvas::Open);
  closeBtn->onClick.Subscribe(*this, &DebugToolsCanvas::Close);
  threadCrashBtn->onClick.Subscribe(*this, [] { BackgroundThreadCrash::SimulateThreadCrash(); });
  crashExitBtn->onClick.Subscribe(*this, [this] { crashExit->SimulateCrashExitBehaviour(); });
  layerCheckBtn->onClick.Subscribe(*this, &DebugToolsCanvas::CheckLayer);
  namesBtn->onClick.Subscribe(*this, &DebugToolsCanvas::ShowNames);
  // Shows the checker's preset name; from then on CheckLayer copies the field's text back into the
  // checker.
  layerField->SetTextWithoutNotify(layerChecker->layerName);
}

void DebugToolsCanvas::Open() {
  // The setting is read again here, so a call from elsewhere cannot open the panel while it is
  // off.
  if (!IsAllowed()) return;
  UICanvases& canvases = *Registry().UICanvases;
  canvases.VibrateAndSoundBttn(true);
  // The settings panel goes first, then this one appears; Close does not bring the settings back.
  canvases.NewCanvasState(*canvases.settingsCanvas->uiCanvas, false, true, false);
  canvases.NewCanvasState(*uiCanvas, true, true, false);
}

void DebugToolsCanvas::Close() {
  UICanvases& canvases = *Registry().UICanvases;
  canvases.VibrateAndSoundBttn(true);
  canvases.NewCanvasState(*uiCanvas, false, true, false);
}

void DebugToolsCanvas::CheckLayer() {
  Registry().UICanvases->VibrateAndSoundBttn(true);
  layerChecker->layerName = layerField->Text();
  const std::vector<std::string> lines = layerChecker->CheckLayerUsage();
  // The first few, which is what fits.
  constexpr size_t kShown = 4;
  // The minimum keeps the end iterator inside the list when there are fewer than four lines. Seven
  // lines give four and then "and 3 more".
  std::vector<std::string> shown(lines.begin(), lines.begin() + static_cast<long>(std::min(lines.size(), kShown)));
  if (lines.size() > kShown) shown.push_back(fmt::format("and {} more", lines.size() - kShown));
  output->SetText(fmt::format("{}", fmt::join(shown, "\n")));
}

void DebugToolsCanvas::ShowNames() {
  Registry().UICanvases->VibrateAndSoundBttn(true);
  for (const Ref<NameDisplay>& name : names) {
    // An entry that refers to nothing is skipped.
    if (name) name->SetDebugActive();
  }
  output->SetText(fmt::format("{} name tags shown", names.size()));
}

}  // namespace quillory
