#pragma once

#include <functional>

#include "core/prefs/PrefsManager.h"
#include "core/state/GameConstants.h"
#include "engine/ui/Slider.h"
#include "minigames/MiniGameUIManager.h"
#include "minigames/MinigamesInteractable.h"
#include "prison/guard/GuardManager.h"
#include "scenarios/LunchScenario.h"
#include "support/LunchServed.h"

namespace quillory {

/// The lunch hall with a seated inmate who offers the bet games, and a player who walks up, taps him, picks a game and
/// drags the stake as a player would.
class BetGameScenario : public LunchScenario {
 public:
  /// At lunch with that much, and no guard to come by meanwhile.
  void BeginAtLunch(int tissues, float cash, const std::function<void(Preferences&)>& prepare = {}) {
    PreparePreferences([&](Preferences& prefs) {
      ServeLunch(prefs);
      prefs.SetInt(PrefsManager::currency.key, tissues);
      prefs.SetFloat(PrefsManager::playerCash.key, cash);
      if (prepare) prepare(prefs);
    });
    Game().GuardManager->isGuardOffDebug = true;
    Wait(1.5);
  }

  MiniGameUIManager& Ui() { return *MiniGameUIManager::Instance; }
  Slider& Stake() { return *Ui().bettingSlider; }

  PrisonerController& SeatedInmate() {
    for (const Ref<PrisonerController>& inmate : Inmates().allPrisonerControllers) {
      if (IsSeated(*inmate)) return *inmate;
    }
    throw std::runtime_error("nobody sits at lunch");
  }

  /// Walks up to a seated inmate and taps him.
  void OpenTheGames() {
    const PrisonerController& inmate = SeatedInmate();
    WalkTo(inmate.transform.Position() - inmate.transform.Forward() * 1.3f);
    LookAt(*inmate.miniGameInteractableObj->Find<MinigamesInteractable>());
    TapAction();
    Wait(0.3);
    ASSERT_TRUE(Ui().selectionPanel->IsActive());
  }

  /// By dragging the slider, and again by what was missed, as a player would.
  void DragStakeTo(int stake) {
    const Rect track = Stake().rect.ScreenRect();
    const float perTissue = (track.max.x - track.min.x) / (Stake().Max() - Stake().Min());
    float x = track.min.x + (static_cast<float>(stake) - Stake().Min()) * perTissue;
    for (int tries = 0; tries < 8 && GameConstants::betAmount.Get() != stake; ++tries) {
      if (tries > 0) x += (static_cast<float>(stake) - Stake().Value()) * perTissue / 2;
      // From well aside, so that the finger surely drags.
      const float from = x > track.Center().x ? track.min.x : track.max.x;
      Drag({from, track.Center().y}, {x, track.Center().y});
      Wait(0.1);
    }
    ASSERT_EQ(GameConstants::betAmount.Get(), stake);
  }
};

}  // namespace quillory
