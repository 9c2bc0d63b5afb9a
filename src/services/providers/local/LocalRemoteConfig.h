#pragma once

#include <memory>

namespace quillory {

class RemoteConfigProvider;

/// Serves the remote values of the "remote" section of the settings and writes the rest to the ReportFile.
std::unique_ptr<RemoteConfigProvider> MakeLocalRemoteConfig();

}  // namespace quillory
