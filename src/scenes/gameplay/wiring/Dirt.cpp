/*
 * Sets up the dug dirt wherever it shows: as a heap on the cell floor, in the cupped hands, on a
 * tool's blade, in the air and as a splash in the toilet. One DirtManager holds the heap, the
 * hands and the blade's lump, while a ParticlesManager on the same object holds the two effects.
 * The player must be in the registry first, because the hands hang from his tools camera.
 */
#include "scenes/gameplay/wiring/Dirt.h"

#include "art/dirt/Dirt.h"
#include "art/effects/Effects.h"
#include "art/tools/CuppedHands.h"
#include "art/ui/Icons.h"
#include "core/player/PlayerController.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "prison/dirt/DirtInteractable.h"
#include "prison/dirt/DirtManager.h"
#include "prison/dirt/ParticlesManager.h"
#include "prison/dirt/ToiletInteractable.h"
#include "scenes/gameplay/Layers.h"
#include "scenes/gameplay/rooms/Furnishing.h"
#include "scenes/gameplay/wiring/Interaction.h"

namespace quillory {

namespace {

constexpr Vec3 kPilePlace{-1.62f, 0, 2.42f};  ///< Between the desk and the bunk.
// In the toilet's own space, so it follows wherever the toilet was placed and turned.
constexpr Vec3 kToiletWater{0, 0.36f, -0.53f};

/// Its collider keeps one size, so that the smallest pile is as easy to aim at as the largest.
void AddPile(DirtManager& dirt) {
  SceneObject& pile = dirt.object.AddChild("DirtPile", kPilePlace);
  dirt.dirtPileOnFloor = Place(pile, "Heap", DirtPile());
  // Scale 0 leaves no heap to see at the start. Only the heap is scaled; the collider sits on its
  // parent and is not shrunk with it.
  dirt.dirtPileOnFloor->transform.SetLocalScale(0);
  pile.SetLayer(Layers::kLoot);
  // Half a metre high and raised by 0.25, so the box runs from the floor up to 0.5.
  pile.Add<BoxCollider>(Vec3(0.8f, 0.5f, 0.9f), kUp * 0.25f);
  dirt.dirtInteractable = AddInteractionPoint<DirtInteractable>(pile, Icons::Dirt());
}

void AddLumps(SceneObject& view, DirtManager& dirt) {
  const CuppedHands hands = BuildCuppedHands(view);
  Place(hands.lumpPlace->object, "Handful", DirtLump());
  dirt.dirtPileInHand = hands.object;
  dirt.anim = hands.animator;
  dirt.dirtPileOnTool = Place(dirt.object, "BladeLump", DirtLump());
  dirt.dirtPileOnTool->SetActive(false);
}

void AddParticles(SceneObject& parent, SceneObject& toilet) {
  auto& particles = parent.Add<ParticlesManager>();
  particles.dirtParticlesTool = parent.AddChild("FlyingDirt");
  particles.dirtParticlesTool->SetActive(false);
  AddDirtBurst(*particles.dirtParticlesTool);
  // The water's place is worked out once, in world space, but given as a child's place, so the two
  // agree only while the parent stands unmoved and unturned at the origin.
  particles.dirtParticlesToilet = parent.AddChild("Splash", toilet.transform.PointToWorld(kToiletWater));
  particles.dirtParticlesToilet->SetActive(false);
  AddSplash(*particles.dirtParticlesToilet);
}

}  // namespace

void BuildDirt(SceneObject& root, ReferenceManager& registry, const PlayerCell& cell) {
  auto& dirt = root.AddChild("Dirt").Add<DirtManager>();
  dirt.dirtLevels = {0.6f, 0.8f, 1, 1.2f, 1.4f};  // From one trip to the toilet to five.
  AddPile(dirt);
  AddLumps(registry.PlayerController->toolsCam->object, dirt);
  AddParticles(dirt.object, *cell.toilet);
  AddInteractionPoint<ToiletInteractable>(*cell.toilet, Icons::Toilet());
  registry.DirtManager = dirt;
}

}  // namespace quillory
