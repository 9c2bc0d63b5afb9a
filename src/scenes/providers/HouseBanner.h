#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace quillory {

class Image;
class Label;

/// The house banner: a strip that advertises the game's own goods in the HUD's style, and changes what it
/// advertises every `refreshSeconds` of real time. Each one shown is an impression.
class HouseBanner : public Component {
 public:
  float refreshSeconds = 30;

  Link<SceneObject> strip;
  Link<Image> picture;
  Link<Label> text;

  /// Called at each impression.
  std::function<void()> shown;

  void Show();
  void Hide();

 private:
  void OnStart() override;
  void Advertise();

  int nextCreative = 0;
};

/// Builds it hidden, on a kept object of its own, clear of the HUD's controls.
HouseBanner& BuildHouseBanner(SceneObject& root);

}  // namespace quillory
