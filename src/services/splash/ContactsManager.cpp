#include "services/splash/ContactsManager.h"

#include "engine/platform/Links.h"

namespace quillory {

void ContactsManager::OnPrivacyPolicyClicked() { OpenLink(privacyPolicyLink); }

void ContactsManager::OnEmailClicked() { OpenLink(mailLink); }

}  // namespace quillory
