#pragma once

#include "engine/scene/Component.h"

namespace quillory {

class Label;

/// Stops play behind the update panel when this build is older than the version that the game asks for.
class UpdateOnRemoteCode : public Component {
 public:
  Ref<SceneObject> UpdatePanel;
  int RemoteVersionCode = 0;
  bool checksOnStart = false;  ///< Where the scene runs the check.

  void UPdatepanelCheck();

 private:
  void OnStart() override {
    if (checksOnStart) UPdatepanelCheck();
  }
};

/// The update panel's button.
class UpdateNow : public Component {
 public:
  /// Opens the store page of the app.
  void UpdateButtonClick();
};

/// Prints the build id on its label.
class BuildIdView : public Component {
 public:
  Link<Label> _text;

 private:
  void OnStart() override;
};

}  // namespace quillory
