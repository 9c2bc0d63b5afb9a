#pragma once

#include <memory>

#include "services/providers/MediationConsentProvider.h"

namespace quillory {

class DialogHost;

/// The mediation network's consent features without the network: the region is a setting, and the consent flow is a
/// dialog of the game's that stores the player's answer in the preference store.
std::unique_ptr<MediationConsentProvider> MakeLocalMediationConsent(DialogHost& host);

}  // namespace quillory
