#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace quillory {

class BackgroundThreadCrash;
class Button;
class InputField;
class Label;
class LayerChecker;
class NameDisplay;
class SimulateCrashExit;
class UICanvas;

/// The developers' panel of crash, pause and scene checks. Its button on the settings panel shows only when the
/// settings' "debug.toolsPanel" is on, so a player never meets it.
class DebugToolsCanvas : public Component {
 public:
  Link<UICanvas> uiCanvas;
  Link<Button> openBtn;  ///< On the settings panel.
  Link<Button> closeBtn;
  Link<Button> threadCrashBtn;
  Link<Button> crashExitBtn;
  Link<Button> layerCheckBtn;
  Link<Button> namesBtn;
  Link<InputField> layerField;
  Link<Label> output;  ///< What the last check found.

  Link<BackgroundThreadCrash> threadCrash;
  Link<SimulateCrashExit> crashExit;
  Link<LayerChecker> layerChecker;
  std::vector<Ref<NameDisplay>> names;

  static bool IsAllowed();

  void Open();
  void Close();
  void CheckLayer();
  void ShowNames();

 private:
  void OnStart() override;
};

}  // namespace quillory
