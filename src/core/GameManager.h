#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace quillory {

class Terrain;

/// The gameplay scene's general component.
class GameManager : public Component {
 public:
  Ref<SceneObject> giftBoxSpawnManager;
  Link<Terrain> digger;

  /// Fills the tunnel in, with all that lies in it. What the player owns stays his.
  void ResetPlayerProgress() const;
  /// Takes the ground back to what was last saved.
  void Reload() const;

  /// Only once the tutorial is completed.
  void ActivateGiftBoxSpawnManager() const;

  /// Breaks lines between words. A word that is too long for a line is not cut.
  static std::string WrapText(std::string_view input, int maxLineLength);

  // For debug buttons.
  static void ByPassTutorial();
  static void GiveTestingCurrency();
  static void GiveTestingCash();
  static void GiveTestingEnergy();

 private:
  /// Shows the banner to a player past the tutorial.
  void OnStart() override;
};

}  // namespace quillory
