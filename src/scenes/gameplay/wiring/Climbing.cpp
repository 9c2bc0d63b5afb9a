#include "scenes/gameplay/wiring/Climbing.h"

#include "art/tools/Rope.h"
#include "core/player/PlayerController.h"
#include "engine/render/MeshRenderer.h"
#include "prison/climbing/ClimbManager.h"
#include "scenes/gameplay/rooms/CellShell.h"
#include "scenes/gameplay/tables/AgilityTable.h"

namespace quillory {
namespace {

constexpr float kRopeLength = 28;
constexpr Vec3 kGrip{-0.09f, 0, 0.27f};  ///< From the player's middle; no farther than the walls can come.

/// Hangs the rope from the cell's ceiling, before the eyes of the climber. It keeps its height, so its knots go by,
/// and it stays over the hole when he steps off.
class RopeHanger : public Component {
 public:
  Link<PlayerController> climber;

 private:
  void OnLateFrame() override {
    if (!climber->IsHeightSuitableToClimb()) return;
    transform.SetPosition(Flat(climber->orientation->PointToWorld(kGrip)) + kUp * kCellHeight);
  }
};

}  // namespace

void BuildClimbing(SceneObject& root, ReferenceManager& registry) {
  SceneObject& climbing = root.AddChild("Climbing");
  SceneObject& rope = Place(climbing, "Rope", ClimbingRope(kRopeLength));
  rope.Get<MeshRenderer>().castsShadow = false;
  rope.Add<RopeHanger>().climber = registry.PlayerController;
  rope.SetActive(false);
  registry.PlayerController->ropeMesh = rope;

  auto& manager = climbing.Add<ClimbManager>();
  manager.playerController = registry.PlayerController;
  manager.allAgilityUpgrades.assign(kAgilityLevels.begin(), kAgilityLevels.end());
  registry.ClimbManager = manager;
}

}  // namespace quillory
