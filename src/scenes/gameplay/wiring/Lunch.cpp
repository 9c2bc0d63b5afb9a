#include "scenes/gameplay/wiring/Lunch.h"

#include "core/panels/UICanvas.h"
#include "prison/lunch/LunchGuardController.h"
#include "prison/lunch/LunchManager.h"
#include "prison/lunch/LunchTimer.h"
#include "scenes/gameplay/panels/LunchCardsPanel.h"
#include "scenes/gameplay/wiring/LunchGuide.h"
#include "scenes/gameplay/wiring/LunchHud.h"

namespace quillory {
namespace {

void SetTimes(LunchManager& lunch, LunchTimer& timer) {
  lunch.lunchTriggerHourMinTime = {11, 20};
  lunch.maxLunchTriggerHourMinTime = {12, 0};
  lunch.lunchEndHourMinTime = {14, 30};
  // Game minutes.
  timer.lunchTimerDuration = 41;
  // Early enough that his round, the far cells first and the player's last, is over and everybody is seated by the
  // time the hall opens.
  timer.triggerLunchGuard = 36;
}

void SetHall(LunchManager& lunch, const LunchHall& hall, const LunchGuests& guests) {
  lunch.bossGO = guests.boss;
  lunch.chefGO = guests.chef;
  lunch.vendingMachineGO = guests.vendingMachine;
  lunch.lunchMeshGO = hall.servery.food;
  lunch.sitTablesGO = hall.dining.group;
  lunch.miniGamesGO = hall.games.group;
}

}  // namespace

void BuildLunch(SceneObject& root, ReferenceManager& registry, const CellBlock& rooms, const LunchHall& hall,
                const LunchFixtures& fixtures, const LunchGuests& guests) {
  SceneObject& object = root.AddChild("Lunch");
  // Ahead of the manager, which may start the countdown from its own start step.
  auto& timer = object.Add<LunchTimer>();
  auto& lunch = object.Add<LunchManager>();
  registry.LunchManager = lunch;
  SetTimes(lunch, timer);
  SetHall(lunch, hall, guests);
  lunch.lunchTimer = timer;
  lunch.lunchCellDoor = fixtures.hallDoor;
  lunch.lunchSitPosManager = fixtures.seats;
  BuildLunchCountdown(*registry.UICanvases);

  LunchGuardController& guard = BuildLunchGuard(root, registry, rooms, hall, fixtures, guests.inmates);
  guard.lunchManager = lunch;
  guard.lunchTimer = timer;
  lunch.lunchGuardController = guard;

  const LunchCards cards = BuildLunchCardsPanel(root);
  lunch.lunchCardsPanel = cards.panel;
  lunch.lunchCardsOKBtn = cards.ok;
  lunch.meetTheBossCardsOKBtn = guests.bossCardsOK;
  lunch.directiveLineTarget = BuildLunchGuide(root, registry, hall);
}

}  // namespace quillory
