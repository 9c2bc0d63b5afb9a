#pragma once

#include <map>
#include <set>

#include "core/interaction/InteractionManager.h"
#include "core/movers/MoveToTarget.h"
#include "core/panels/UICanvases.h"
#include "core/player/FPCCanvas.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Joystick.h"
#include "prison/inmates/PrisonerAnimatorController.h"
#include "prison/inmates/PrisonerController.h"
#include "prison/inmates/PrisonersManager.h"
#include "prison/lunch/PrisonerCellDoor.h"
#include "prison/speech/Dialog.h"
#include "prison/speech/PopPanel.h"
#include "prison/trade/PayAnimManager.h"
#include "prison/trade/PrisonerInteractable.h"
#include "prison/trade/PurchaseAble.h"
#include "prison/trade/PurchaseAbleItem.h"
#include "scenarios/GuardScenario.h"

namespace quillory {

/// The gameplay scene with the inmates in their cells, whose doors are shut as lunch shuts them at its start.
class InmateScenario : public GuardScenario {
 public:
  PrisonersManager& Inmates() { return *Game().PrisonersManager; }
  PrisonerController& Inmate(PrisonerUpgradeType type) {
    for (const Ref<PrisonerController>& inmate : Inmates().allPrisonerControllers) {
      if (inmate->prisonerUpgradeType == type) return *inmate;
    }
    throw std::runtime_error("no such inmate");
  }
  void ShutTheCells() {
    for (const Ref<PrisonerController>& inmate : Inmates().allPrisonerControllers) {
      inmate->prisonerCellDoor->CloseDoor(false);
    }
  }
  /// By day, with the inmates at their routine behind shut doors.
  void BeginTheDay(float hour = 9) {
    Begin(hour);
    ShutTheCells();
  }
  static std::string StateOf(const PrisonerController& inmate) {
    return inmate.animatorController->npcAnimator->StateName();
  }
  bool IsAt(const PrisonerController& inmate, const Transform& place, float metres = 0.25f) {
    return Distance(Flat(inmate.transform.Position()), Flat(place.Position())) < metres;
  }
  bool IsSeated(const PrisonerController& inmate) {
    return StateOf(inmate) == "Sit" && inmate.sitAtLunchTablePosition &&
           IsAt(inmate, *inmate.sitAtLunchTablePosition, 0.02f);
  }
  /// Plays on for that long and tells what each did meanwhile, failing wherever one slid or left his cell.
  std::map<std::string, std::set<std::string>> WatchThemFor(double seconds) {
    std::map<std::string, std::set<std::string>> done;
    std::map<const PrisonerController*, Vec3> last;
    for (double watched = 0; watched < seconds; watched += kFrame) {
      Frames();
      for (const Ref<PrisonerController>& inmate : Inmates().allPrisonerControllers) {
        const std::string state = StateOf(*inmate);
        done[inmate->object.name].insert(state);
        const Vec3 feet = inmate->transform.Position();
        const float speed = Distance(Flat(feet), Flat(last.try_emplace(inmate.Get(), feet).first->second)) / kFrame;
        last[inmate.Get()] = feet;
        // Slower than that, a walk that brakes to a stop is the last of a stride.
        EXPECT_TRUE(speed < 0.6f || state == "Walk") << inmate->object.name << " slides in " << state;
        EXPECT_GT(InCell(*inmate).z, 0.2f) << inmate->object.name << " is out of his cell";
      }
    }
    return done;
  }
  /// His place as his cell sees it: the bars at z = 0, and inside at +z.
  static Vec3 InCell(const PrisonerController& inmate) {
    return inmate.spawnPosition->object.Parent()->transform.PointToLocal(inmate.transform.Position());
  }
  /// In the corridor before his bars, where his offer is in sight.
  void StandBefore(const PrisonerController& seller) {
    const Transform& spot = *seller.sellPosition;
    WalkTo(spot.Position() + spot.Forward() * 1.7f);
    LookAt(spot.Position() + kUp * 1.15f);
  }
  bool IsLookedAt(const PrisonerController& seller) {
    return Game().InteractionManager->CurrentHitObject() == seller.prisonerInteractable.Get();
  }
  bool AllInmates(const std::function<bool(const PrisonerController&)>& test) {
    return std::ranges::all_of(Inmates().allPrisonerControllers, [&](const auto& inmate) { return test(*inmate); });
  }
  static bool IsOffering(const PrisonerController& inmate) {
    return inmate.isSelling && inmate.prisonerInteractableObj->IsActive() && inmate.prisonerInteractable->canInteract;
  }
  PayAnimManager& Pay() { return *Inmates().payAnimManager; }
  bool IsPaying() { return Pay().parentTransform->object.IsActive(); }
  /// Looks at him, taps the action button and waits for the rolls to have flown and his next offer. The screenshot,
  /// if named, is of his offer.
  int Buy(PrisonerController& seller, const std::string& screenshot = {}) {
    StandBefore(seller);
    EXPECT_TRUE(IsLookedAt(seller)) << seller.object.name;
    EXPECT_TRUE(seller.prisonerDialog->itemBubble->object.IsActive()) << seller.object.name;
    if (!screenshot.empty()) Screenshot(screenshot);
    const int price = seller.currentPurchaseAble->discountedPrice;
    const int before = PrefsManager::currency;
    TapAction();
    EXPECT_EQ(PrefsManager::currency, before - price) << seller.object.name;
    EXPECT_TRUE(IsPaying());
    EXPECT_FALSE(Game().UICanvases->fpcCanvas->joystick->object.IsActive()) << "the player waits";
    EXPECT_TRUE(WaitUntil([&] { return !IsPaying(); }, 6));
    EXPECT_TRUE(Game().UICanvases->fpcCanvas->joystick->object.IsActive());
    return price;
  }
};

}  // namespace quillory
