/*
 * Populates the cell block: a manager entered in the registry, the payment animation, and one
 * seller for each row of a fixed table. Each row picks a cell and its door by the same index, has
 * the figure built, then adds offers and links inmate, trade point and manager to one another. The
 * player must be in the registry beforehand, because the payment rolls are attached to him.
 */
#include "scenes/gameplay/wiring/Inmates.h"

#include "art/people/Cast.h"
#include "core/state/Objectives.h"
#include "prison/inmates/PrisonerController.h"
#include "prison/inmates/PrisonersManager.h"
#include "prison/trade/PayAnimManager.h"
#include "prison/trade/PrisonerInteractable.h"
#include "scenes/gameplay/wiring/InmateFigure.h"
#include "scenes/gameplay/wiring/InmateOffers.h"
#include "scenes/gameplay/wiring/InmatePay.h"

namespace quillory {
namespace {

struct Seller {
  Trade cell;
  InmatePlan plan;
  PrisonerUpgradeType upgrade;
  Objectives objective;
};

// The manager's lists are filled in this order, so the rows must stay in the order of Trade for
// those lists to be indexed by it. The seeds differ from row to row to keep the routines apart.
std::vector<Seller> Sellers() {
  using enum PrisonerUpgradeType;
  return {
      {Trade::ToolMaker, {"ToolSeller", Cast::ToolSeller(), Workout::PushUps, 11}, Tool, Objectives::Tool},
      {Trade::Cook,
       {"EnergySeller", Cast::EnergySeller(), Workout::ShadowBoxing, 12},
       RefillEnergy,
       Objectives::Energy},
      {Trade::BodyBuilder,
       {"MaxEnergySeller", Cast::MaxEnergySeller(), Workout::DumbbellCurls, 13},
       MaxEnergy,
       Objectives::MaxEnergy},
      {Trade::Tailor,
       {"BackpackSeller", Cast::BackpackSeller(), Workout::Squats, 14},
       BackpackCapacity,
       Objectives::Backpack},
      {Trade::Runner,
       {"AgilitySeller", Cast::AgilitySeller(), Workout::RunningOnTheSpot, 15},
       Agility,
       Objectives::Agility},
  };
}

}  // namespace

void BuildInmates(SceneObject& root, ReferenceManager& registry, const CellBlock& rooms, const LunchHall& hall,
                  const LunchFixtures& lunchFixtures) {
  SceneObject& inmates = root.AddChild("Inmates");
  auto& manager = inmates.Add<PrisonersManager>();
  registry.PrisonersManager = manager;
  manager.payAnimManager = BuildPayAnim(inmates, registry);
  manager.lunchSitPosManager = lunchFixtures.seats;
  // Pairs each seat with the spot from which it is approached, in the hall's own order.
  for (const HallSeat& seat : hall.dining.seats) manager.seatApproaches.push_back({seat.seat, seat.approach});

  for (const Seller& seller : Sellers()) {
    const auto cell = static_cast<size_t>(seller.cell);
    const InmateFigure figure =
        BuildInmateFigure(inmates, seller.plan, rooms.inmateCells[cell], lunchFixtures.cellDoors[cell]);
    PrisonerController& inmate = *figure.controller;
    // Needs the finished figure, as the wares hang from its hands; the physique is the one the
    // figure was built from.
    AddOffers(inmate, figure.person, seller.plan.look.physique, seller.upgrade);
    // Already set by AddTradePoint while the figure was built.
    PrisonerInteractable& point = *inmate.prisonerInteractable;
    point.theObjective = seller.objective;
    point.prisonerManager = manager;
    inmate.prisonersManager = manager;
    manager.allPrisonerControllers.emplace_back(inmate);
    manager.allPrisonerInteractables.emplace_back(point);
  }
}

}  // namespace quillory
