#include "scenes/gameplay/wiring/Billboards.h"

#include <fmt/format.h>

#include "art/billboards/Billboards.h"
#include "core/player/PlayerController.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "scenes/gameplay/rooms/Corridor.h"
#include "scenes/providers/HouseBillboards.h"
#include "services/AppSettings.h"
#include "services/billboards/BillboardAdInteractable.h"
#include "services/billboards/BillboardAdsManager.h"
#include "services/billboards/BillboardPlacement.h"
#include "services/providers/Providers.h"

namespace quillory {
namespace {

constexpr float kRailingMiddle = kUpperFloor + 0.5f;  ///< y; the frame hides the railing's wires.
constexpr float kProud = 1.2f;                        ///< Metres from the tier's wall, just before the catwalk's edge.

/// Hung from the railing of the upper tier on one side, at `x`.
void Hang(SceneObject& group, bool onNorthSide, float x) {
  const std::string id = fmt::format("corridor_{}_{}", onNorthSide ? "north" : "south", x);
  const Spot spot = onNorthSide ? Spot{{x, kRailingMiddle, kCorridor.max.z - kProud}, 0}
                                : Spot{{x, kRailingMiddle, kCorridor.min.z + kProud}, 180};
  SceneObject& board = group.AddChild(id, spot.position, Euler(0, spot.yaw, 0));
  board.Add<MeshRenderer>(BillboardFrame(kPosterSize).ToModel());
  board.Add<BoxCollider>(Vec3(kPosterSize.x + 0.14f, kPosterSize.y + 0.14f, 0.12f), Vec3(0, 0, -0.05f));

  auto& placement = board.Add<BillboardPlacement>();
  placement.placementId = id;
  placement.format = kPosterFormat;
  board.Add<BillboardAdInteractable>().Placement = placement;
}

}  // namespace

void BuildBillboards(SceneObject& root, ReferenceManager& registry) {
  // Started on its own, the scene has no start-up services.
  if (!Providers::Current().inWorldAds) Providers::Current().inWorldAds = MakeHouseBillboards();
  SceneObject& all = root.AddChild("BillboardPlacements");
  auto& manager = root.AddChild("BillboardAds").Add<BillboardAdsManager>();
  manager.allBillboardPlacements = all;
  manager.playerCamera = registry.PlayerController->playerCam;
  const AppSettings& settings = AppSettings::Current();
  manager.isTestingBuild = settings.Get<bool>("billboards.isTestingBuild");
  manager.testingState = settings.Get<int>("billboards.testingState");

  // The first in sight of the player's cell, the last over the merchant's stall.
  struct Board {
    bool onNorthSide;
    float x;
  };
  const std::pair<int, std::array<Board, 2>> groups[] = {
      {2, {{{false, 0}, {true, -4.8f}}}},
      {3, {{{false, -4.8f}, {true, 4.8f}}}},
      {4, {{{false, 4.8f}, {true, -9.6f}}}},
  };
  ExpansionBillboards* slots[] = {&manager.expansionBillboards_2, &manager.expansionBillboards_3,
                                  &manager.expansionBillboards_4};
  for (size_t index = 0; index < std::size(groups); ++index) {
    const auto& [expansion, boards] = groups[index];
    SceneObject& group = all.AddChild(fmt::format("Expansion{}", expansion));
    for (const Board& board : boards) Hang(group, board.onNorthSide, board.x);
    *slots[index] = {expansion, group};
  }
}

}  // namespace quillory
