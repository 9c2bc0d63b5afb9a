#include "scenes/gameplay/wiring/Consumables.h"

#include "art/ui/Controls.h"
#include "art/ui/Portrait.h"
#include "art/vending/Blast.h"
#include "art/vending/Consumables.h"
#include "core/panels/UICanvases.h"
#include "core/player/PlayerController.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "prison/consumables/Dynamite.h"
#include "prison/consumables/GlowStick.h"
#include "prison/consumables/UseablesBtn.h"
#include "scenes/gameplay/Layers.h"
#include "scenes/gameplay/hud/HudLayout.h"
#include "scenes/gameplay/hud/TopBar.h"

namespace quillory {
namespace {

// How many of each the player can carry. A few dynamites go a long way; glow sticks are spent quickly.
constexpr int kMostDynamites = 3;
constexpr int kMostGlowSticks = 5;
constexpr int kMostEnergyCans = 3;

/// From the eyes: low and to the right, as if from the hand, and a little upwards so that it flies in an arc.
constexpr Vec3 kThrowFrom{0.14f, -0.12f, 0.32f};
constexpr float kThrowUpwards = 10;    ///< Degrees.
constexpr float kThrownMass = 0.6f;    ///< Kilograms.
constexpr float kThrowImpulse = 4.8f;  ///< Newton seconds: 8 m/s, which carries it to the end of a long tunnel.

/// Any sooner than a second, the fuse is spent at the first bump: the blast is heard the moment that it lands.
constexpr float kFuseSeconds = 0.5f;
constexpr float kBlastSeconds = 3.5f;

/// Both go on the loot's layer, which the player walks through and which no swing aims at.
RigidBody& AddThrownBody(SceneObject& object) {
  object.SetLayer(Layers::kLoot);
  auto& body = object.Add<RigidBody>(kThrownMass);
  body.angularDrag = 1.5f;
  body.drag = 0.1f;
  return body;
}

/// Its middle is where it is held, so that it tumbles about its middle.
void AddModel(SceneObject& object, const Model& model, float height) {
  auto& renderer = object.AddChild("Model", kDown * (height / 2)).Add<MeshRenderer>(model);
  renderer.castsShadow = false;
}

void BuildThrownDynamite(SceneObject& object, const Model& model) {
  AddThrownBody(object);
  AddModel(object, model, 0.22f);
  object.Add<SphereCollider>(0.07f);
  AddFuseSparks(object.AddChild("Fuse", kFuseTip + kDown * 0.11f));
  object.Add<Dynamite>().destroyTime = kFuseSeconds;
}

/// A ball at each end, so that it comes to rest lying down.
void BuildThrownGlowStick(SceneObject& object, const Model& model) {
  AddThrownBody(object).angularDrag = 3;
  AddModel(object, model, 0.28f);
  for (const float end : {-0.1f, 0.1f}) object.Add<SphereCollider>(0.035f, kUp * end).friction = 1;
  AddGlowStickLight(object.AddChild("Glow"));
  object.Add<GlowStick>().destroyTime = kGlowStickSeconds;
}

void AddButtons(UseablesManager& manager, UICanvases& canvases, const std::array<Sprite, 3>& pictures) {
  SceneObject& canvas = canvases.indCanvas->object;
  for (int index = 0; index < std::ssize(manager.allUseables); ++index) {
    const UseablesType type = manager.allUseables[index].thisUseable;
    const PictureButton button = AddSquareButton(canvas, pictures.at(index), Role::Neutral, 80);
    const HudLayout::Place& place = HudLayout::kConsumables.at(index);
    place.Put(button.button.rect).object.name = "Use" + std::string(NameOf(type));
    MovesWithTheMoney(canvases, button.button.rect, place, place.Lower(HudLayout::kConsumablesAside));
    button.picture.rect.At(Anchor::kTop, {0, -2}, {66, 66});
    Label& count = AddHeading(button.button.object, "0 / 0", 24);
    count.rect.At(Anchor::kBottom, {0, 2}, {76, 28});
    count.style.wraps = false;

    auto& use = button.button.object.Add<UseablesBtn>();
    use.index = index;
    use.useableType = type;
    use.tmpText = count;
    button.button.onClick.Subscribe(use, &UseablesBtn::OnPressed);
  }
}

}  // namespace

Consumables BuildConsumables(SceneObject& root, ReferenceManager& registry) {
  SceneObject& consumables = root.AddChild("Consumables");
  auto& manager = consumables.Add<UseablesManager>();
  const Camera& view = *registry.PlayerController->playerCam;
  manager.thePos = view.object.AddChild("ThrowFrom", kThrowFrom, Euler(-kThrowUpwards, 0, 0)).transform;
  manager.mainParent = consumables.AddChild("Thrown");
  manager.forceAmount = kThrowImpulse;
  manager.particleDestroyTime = kBlastSeconds;
  manager.explosionParticles = {"Blast", [](SceneObject& blast) { AddBlast(blast); }};

  const Model dynamite = DynamiteBundle().ToModel();
  const Model glowStick = GlowStickShape().ToModel();
  const Model can = EnergyCan().ToModel();
  manager.allUseables = {
      {.thisUseable = UseablesType::Dynamite,
       .totalAmount = kMostDynamites,
       .objectToSpawn = {"Dynamite", [dynamite](SceneObject& thrown) { BuildThrownDynamite(thrown, dynamite); }}},
      {.thisUseable = UseablesType::Glowstick,
       .totalAmount = kMostGlowSticks,
       .objectToSpawn = {"GlowStick", [glowStick](SceneObject& thrown) { BuildThrownGlowStick(thrown, glowStick); }}},
      {.thisUseable = UseablesType::EnergyCan, .totalAmount = kMostEnergyCans},
  };
  Consumables made{manager, {Portrait(dynamite, 20, 14, -18), Portrait(glowStick, 0, 10, -35), Portrait(can, 25, 16)}};
  AddButtons(manager, *registry.UICanvases, made.pictures);
  registry.UseableManager = manager;
  return made;
}

}  // namespace quillory
