#pragma once

#include <functional>
#include <string>

#include "art/ui/Panel.h"
#include "engine/scene/Component.h"

namespace quillory {

/// Where the local providers' dialogs live and their answers wait: it outlives scene changes.
class DialogHost : public Component {
 public:
  /// Above the splash's panels and the HUD's.
  static constexpr int kDialogOrder = Panel::kOrder + 300;

  /// Calls `call` after `seconds` of real play, as a service's answer from elsewhere would come.
  void Later(float seconds, std::function<void()> call) { CallAfter("Answer", seconds, std::move(call)); }

 private:
  void OnWake() override { object.KeepAcrossScenes(); }
};

/// How a local provider behaves, from the settings: "fills", "fails" or "delays".
enum class ProviderMode { Fills, Fails, Delays };
/// Throws, naming the key, for any other text.
ProviderMode ReadProviderMode(const std::string& key);

}  // namespace quillory
