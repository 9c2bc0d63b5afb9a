/*
 * Both handlers give the button feedback when a UICanvases exists and then open their link, which
 * does not depend on that instance.
 */
#include "services/splash/ContactsManager.h"

#include "core/panels/UICanvases.h"
#include "engine/platform/Links.h"

namespace quillory {

void ContactsManager::OnPrivacyPolicyClicked() {
  if (const Ref<UICanvases> canvases = UICanvases::Instance()) canvases->VibrateAndSoundBttn(true);
  OpenLink(privacyPolicyLink);
}

void ContactsManager::OnEmailClicked() {
  if (const Ref<UICanvases> canvases = UICanvases::Instance()) canvases->VibrateAndSoundBttn(true);
  OpenLink(mailLink);
}

}  // namespace quillory
