#pragma once

#include <memory>

#include "services/providers/ConsentFormProvider.h"

namespace quillory {

class DialogHost;

/// The second network's consent SDK without the network. The player is in the consent region where the settings say
/// so, or when this device is one of the request's test devices and the request asks for that region.
/// Its form is a dialog of the eleven purposes, whose answer it writes where the platform keeps the consent standard.
std::unique_ptr<ConsentFormProvider> MakeLocalConsentForm(DialogHost& host);

}  // namespace quillory
