/*
 * Compares the packaged build id with the wanted one, and serves the update button and the build
 * label. Without build information the check lets play go on and the label keeps its text.
 */
#include "services/update/UpdateOnRemoteCode.h"

#include <fmt/format.h>

#include "core/panels/UICanvases.h"
#include "engine/platform/Links.h"
#include "engine/text/Label.h"
#include "services/update/BuidRuntimeInfo.h"
#include "services/update/StorePage.h"

namespace quillory {

void UpdateOnRemoteCode::UPdatepanelCheck() {
  const BuidRuntimeInfo* build = BuidRuntimeInfo::Instance();
  // Equal ids pass: with RemoteVersionCode 42, build 42 plays on and build 41 is stopped.
  if (!build || build->BuildId >= RemoteVersionCode) return;
  if (UpdatePanel) UpdatePanel->SetActive(true);
  Time::SetScale(0);
}

void UpdateNow::UpdateButtonClick() {
  if (const Ref<UICanvases> canvases = UICanvases::Instance()) canvases->VibrateAndSoundBttn(true);
  OpenLink(StorePageLink());
}

void BuildIdView::OnStart() {
  if (const BuidRuntimeInfo* build = BuidRuntimeInfo::Instance())
    _text->SetText(fmt::format("Build ID: {}", build->BuildId));
}

}  // namespace quillory
