/*
 * Puts the play scene together in one pass, with each builder adding its part. The managers come
 * early because the registry they return goes into many later steps; then come the HUD, the rooms
 * and the tunnel, and after them the player and the systems that work there. Results travel on as
 * local values, such as the rooms, the hall and the terrain. Before moving a call, check the
 * values it takes and also what it may read from the registry, since the compiler does not see
 * that second kind of need.
 */
#include "scenes/gameplay/GamePlay.h"

#include <algorithm>

#include "core/registry/ReferenceManager.h"
#include "prison/inmates/PrisonersManager.h"
#include "scenes/Services.h"
#include "scenes/gameplay/hud/Hud.h"
#include "scenes/gameplay/loot/Loot.h"
#include "scenes/gameplay/rooms/CellBlock.h"
#include "scenes/gameplay/rooms/Yard.h"
#include "scenes/gameplay/rooms/hall/LunchHall.h"
#include "scenes/gameplay/tunnel/Underground.h"
#include "scenes/gameplay/wiring/Basketball.h"
#include "scenes/gameplay/wiring/Billboards.h"
#include "scenes/gameplay/wiring/Boss.h"
#include "scenes/gameplay/wiring/Carpet.h"
#include "scenes/gameplay/wiring/Chef.h"
#include "scenes/gameplay/wiring/Climbing.h"
#include "scenes/gameplay/wiring/Consumables.h"
#include "scenes/gameplay/wiring/Day.h"
#include "scenes/gameplay/wiring/DebugTools.h"
#include "scenes/gameplay/wiring/Decor.h"
#include "scenes/gameplay/wiring/Digging.h"
#include "scenes/gameplay/wiring/Dirt.h"
#include "scenes/gameplay/wiring/Dish.h"
#include "scenes/gameplay/wiring/Energy.h"
#include "scenes/gameplay/wiring/Guard.h"
#include "scenes/gameplay/wiring/Inmates.h"
#include "scenes/gameplay/wiring/Interaction.h"
#include "scenes/gameplay/wiring/Lunch.h"
#include "scenes/gameplay/wiring/LunchFixtures.h"
#include "scenes/gameplay/wiring/Managers.h"
#include "scenes/gameplay/wiring/Merchant.h"
#include "scenes/gameplay/wiring/Minigames.h"
#include "scenes/gameplay/wiring/Outcome.h"
#include "scenes/gameplay/wiring/Player.h"
#include "scenes/gameplay/wiring/Prompts.h"
#include "scenes/gameplay/wiring/Rewards.h"
#include "scenes/gameplay/wiring/Settings.h"
#include "scenes/gameplay/wiring/Skins.h"
#include "scenes/gameplay/wiring/Table.h"
#include "scenes/gameplay/wiring/Tools.h"
#include "scenes/gameplay/wiring/Treasure.h"
#include "scenes/gameplay/wiring/Tutorial.h"
#include "scenes/gameplay/wiring/Vending.h"
#include "scenes/gameplay/wiring/Zones.h"

namespace quillory {

void BuildGamePlay(SceneObject& root) {
  // When the splash scene has already built these, the call adds nothing; it matters when this
  // scene is started on its own.
  BuildEssentialServices(root);
  ReferenceManager& registry = BuildManagers(root);
  const Hud hud = BuildHud(root, registry);
  BuildDay(root, registry);
  // The cell block and the lunch hall share this parent, while the yard and the underground are
  // built straight from the root.
  SceneObject& block = root.AddChild("Block");
  const CellBlock rooms = BuildCellBlock(block);
  registry.allEnvRoofs = rooms.roofs;
  const LunchHall hall = BuildLunchHall(block);
  // Has to follow the assignment above, which replaces the whole list and would drop the hall's
  // roof.
  registry.allEnvRoofs.push_back(hall.shell.roof);
  BuildYard(root);
  const Underground underground = BuildUnderground(root);
  BuildPlayer(root, registry);
  BuildInteraction(root, registry);
  BuildTools(root, registry, rooms.playerCell);
  BuildZones(root, registry);
  BuildCarpet(*rooms.playerCell.room, registry);
  BuildMerchant(root, registry, rooms);
  BuildDecor(root, registry, hud.canvases, rooms);
  BuildClimbing(root, registry);
  // Digging and loot are given the same terrain, so the underground has to be built before both.
  BuildDigging(root, registry, *underground.terrain);
  BuildLoot(root, registry, *underground.terrain);
  BuildDirt(root, registry, rooms.playerCell);
  BuildSkins(root, registry, rooms);
  BuildCarpetSkins(registry, rooms.stall);
  BuildDish(root, *rooms.playerCell.plate);
  BuildTable(root, registry, rooms);
  // Takes the label that BuildHud made in the status display, one of the reasons why the HUD is
  // built so early.
  BuildEnergy(root, registry, *hud.status.energyText);
  BuildTreasure(root, registry, rooms.warehouse);
  BuildSettings(root, registry);
  BuildGuard(root, registry, rooms);
  BuildOutcome(root, registry, rooms.playerCell, *underground.ladderSpot);
  // Kept in a local because two steps need the same fixtures: the inmates next, and the lunch
  // further down.
  const LunchFixtures lunchFixtures = BuildLunchFixtures(rooms, hall);
  BuildInmates(root, registry, rooms, hall, lunchFixtures);
  const BossParts boss = BuildBoss(root, registry, hall);
  const Ref<SceneObject> chef = BuildChef(root, hall.servery);
  const Consumables consumables = BuildConsumables(root, registry);
  SceneObject& vendingMachines = BuildVendingMachines(registry, hall, consumables);
  // Gathers what the steps above returned, so BuildLunch can run only after the boss, the chef and
  // the vending machines are built.
  LunchGuests guests{
      .boss = boss.boss, .chef = chef, .vendingMachine = vendingMachines, .bossCardsOK = boss.cardsOKButton};
  // The copy writes over existing elements and does not make the target grow, so `guests.inmates`
  // needs room for as many entries as `allPrisonerControllers` holds. If there are fewer
  // controllers, the remaining places stay as the initializer left them.
  std::ranges::copy(registry.PrisonersManager->allPrisonerControllers, guests.inmates.begin());
  BuildLunch(root, registry, rooms, hall, lunchFixtures, guests);
  BuildMinigames(root, registry, hall);
  BuildBasketball(root, registry, hall);
  BuildTutorial(root, registry, rooms);
  BuildPrompts(root, registry);
  BuildBillboards(root, registry);
  BuildDebugTools(root, registry);
  // Comes back to the top bar from the HUD step, so `hud` has to live until here.
  BuildRewards(root, registry, hud.topBar);
}

}  // namespace quillory
