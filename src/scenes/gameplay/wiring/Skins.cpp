#include "scenes/gameplay/wiring/Skins.h"

#include <fmt/format.h>

#include "art/furniture/Commodes.h"
#include "art/ui/Icons.h"
#include "core/interaction/OutlineState.h"
#include "core/registry/ReferenceManager.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "prison/decor/PurchaseInteractable.h"
#include "prison/merchant/CommodePurchaseable.h"
#include "prison/merchant/SkinsManager.h"
#include "scenes/gameplay/rooms/CellBlock.h"
#include "scenes/gameplay/wiring/Interaction.h"

namespace quillory {
namespace {

constexpr std::array<const char*, kCommodeLooks> kCommodeNames{"Plain Commode", "Golden Commode", "Royal Throne",
                                                               "Rocket Commode", "Tiki Commode"};
constexpr Vec3 kAgainstTheWall{0, 0, -0.03f};
constexpr float kReach = 3;  ///< Metres from the eyes.

/// One object for each look, each with an outline, all hidden until the skins show one. The first is a child of
/// `commode`; given a `spare`, the others stand where it stands below that, so as not to weigh on the room while they
/// are unbought.
void AddLooks(InteractableDetails& details, SceneObject& commode, SceneObject* spare = nullptr) {
  for (int look = 0; look < kCommodeLooks; ++look) {
    const std::string name = fmt::format("Look{}", look);
    SceneObject& shown = look == 0 || !spare
                             ? commode.AddChild(name)
                             : spare->AddChild(name, commode.transform.Position(), commode.transform.Rotation());
    shown.Add<MeshRenderer>(CommodeLook(look).At(kAgainstTheWall).ToModel());
    shown.SetActive(false);
    details.allCommodeDetails.push_back({kCommodeNames[look], shown, AddOutline(shown)});
  }
}

}  // namespace

void BuildSkins(SceneObject& root, ReferenceManager& registry, const CellBlock& rooms) {
  auto& skins = root.AddChild("CommodeSkins").Add<SkinsManager>();
  registry.SkinsManager = skins;

  // The cell's commode keeps its collider and its interaction point; its looks take over its model.
  SceneObject& cell = *rooms.playerCell.toilet;
  cell.Get<MeshRenderer>().SetModel({});
  skins.mainCommodeInter.thisInteractable = cell.Get<Interactable>();
  AddLooks(skins.mainCommodeInter, cell, &skins.object.AddChild("CellCommode"));

  const Transform& plinth = *rooms.stall.displays.at(0);
  SceneObject& display = plinth.object.AddChild("CommodeDisplay", kForward * 0.35f);
  display.Add<BoxCollider>(Vec3(0.6f, 1, 0.75f), Vec3(0, 0.5f, -0.35f));
  auto& offer = display.Add<CommodePurchaseable>();
  offer.info = "A new look for the commode in your cell.";
  offer.infoAmount = "Yours to keep";
  auto& point = AddInteractionPoint<PurchaseInteractable>(display, Icons::Store());
  point.purchaseAble = offer;
  point.picture = Icons::Toilet();
  point.raycastDetectionLength = kReach;
  skins.warehouseCommodeInter = {.thisInteractable = point, .commodePurchase = offer};
  AddLooks(skins.warehouseCommodeInter, display);
}

}  // namespace quillory
