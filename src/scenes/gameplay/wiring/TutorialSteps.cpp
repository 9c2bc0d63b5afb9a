#include "scenes/gameplay/wiring/TutorialSteps.h"

#include <fmt/format.h>

#include <cmath>
#include <functional>

#include "art/lunch/GuideArrow.h"
#include "art/ui/Controls.h"
#include "art/ui/Icons.h"
#include "art/ui/Skins.h"
#include "core/interaction/ContinuousButtonHandler.h"
#include "core/interaction/GameplayCanvas.h"
#include "core/interaction/Interactable.h"
#include "core/interaction/OutlineState.h"
#include "core/panels/UICanvases.h"
#include "core/player/PlayerController.h"
#include "core/state/GameConstants.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "prison/boss/BossInteractable.h"
#include "prison/carpet/CarpetInteractable.h"
#include "prison/consumables/VendingMachineInteractable.h"
#include "prison/decor/DecorInteractable.h"
#include "prison/dirt/DirtInteractable.h"
#include "prison/dirt/DirtManager.h"
#include "prison/dirt/ToiletInteractable.h"
#include "prison/guard/CellDoorInteractable.h"
#include "prison/guard/GuardController.h"
#include "prison/guard/GuardInteractable.h"
#include "prison/guard/GuardManager.h"
#include "prison/guard/PlayerBoundsChecker.h"
#include "prison/guard/PlayerCellDoor.h"
#include "prison/inmates/PrisonerController.h"
#include "prison/inmates/PrisonersManager.h"
#include "prison/loot/ItemInteractable.h"
#include "prison/loot/ItemManager.h"
#include "prison/loot/ItemObject.h"
#include "prison/lunch/DirectiveLineManager.h"
#include "prison/meals/ChefInteractable.h"
#include "prison/meals/DishInteractable.h"
#include "prison/table/TableInteractable.h"
#include "prison/tools/BedInteractable.h"
#include "prison/trade/PrisonerInteractable.h"
#include "prison/tutorial/ObjectiveController.h"
#include "prison/tutorial/TutorialClass.h"
#include "prison/tutorial/TutorialManager.h"
#include "prison/warehouse/TreasureBoxInteractable.h"
#include "prison/warehouse/WarehouseManager.h"
#include "scenes/gameplay/Layers.h"
#include "scenes/gameplay/hud/HudLayout.h"
#include "scenes/gameplay/rooms/CellBlock.h"
#include "scenes/gameplay/rooms/PlayerCell.h"
#include "scenes/gameplay/tables/ObjectiveTable.h"
#include "scenes/gameplay/wiring/Player.h"

namespace quillory {
namespace {

constexpr float kArrowGap = 0.3f;  ///< Metres from the top of what an arrow points at to its tip.
constexpr float kBobSeconds = 1.4f;
constexpr float kSwingSeconds = 0.55f;  ///< Of the camera's turn to a step's target.
constexpr float kPulseSeconds = 1.1f;   ///< Of the outline's and the pointer's throb.

/// Keeps an outline lit and throbbing for as long as it is enabled, whether or not the point is looked at.
class PulsingOutline : public Component {
 public:
  Link<Outline> outline;

 private:
  void OnEnable() override { phase = 0; }
  void OnLateFrame() override {
    phase += Time::UnscaledDelta() / kPulseSeconds;
    const float beat = 0.5f + 0.5f * std::sin(phase * 2 * kPi);
    outline->SetEnabled(true);
    outline->color = Lerp(Color::Hex(0xffc21a), kWhite, beat);
    outline->width = 3 + 3 * beat;
  }
  void OnDisable() override {
    if (!outline) return;
    outline->SetEnabled(false);
    outline->color = Color::Hex(0xffe45c);
    outline->width = 4;
  }

  float phase = 0;
};

/// Shows what it holds only while the action button is live in its own way, tapped or held, and the climb button is not
/// in the way, so that it never points at a button that does nothing.
class WhileActionIsLive : public Component {
 public:
  enum class Way { Either, Tap, Hold };

  Link<GameplayCanvas> hud;
  Link<SceneObject> climb;
  Link<SceneObject> shown;
  Way way = Way::Either;

 private:
  void OnLateFrame() override {
    const bool isLive = hud->actionBttnHighlighter->IsActive();
    const bool isWay =
        way == Way::Either || (way == Way::Tap ? hud->actionBttn->interactable : hud->actionBttnContinuous->isOn);
    shown->SetActive(isLive && isWay && !climb->IsActive());
  }
  void OnDisable() override {
    if (shown) shown->SetActive(false);
  }
};

/// Hangs its arrow over the find that lies nearest the player, and hides it while there is none.
class OverTheNearestFind : public Component {
 public:
  Link<ItemManager> items;
  Link<Transform> player;
  Link<SceneObject> arrow;

 private:
  void OnLateFrame() override {
    const ItemObject* nearest = nullptr;
    float best = 0;
    for (const Ref<ItemObject>& item : items->LyingItems()) {
      if (!item || !item->object.IsActive()) continue;
      const float distance = Distance(item->transform.Position(), player->Position());
      if (nearest && distance >= best) continue;
      nearest = &*item;
      best = distance;
    }
    arrow->SetActive(nearest != nullptr);
    if (nearest) arrow->transform.SetPosition(nearest->transform.Position() + kUp * 0.25f);
  }
};

/// Eases the camera from where the player was looking to where it has just been turned, each time it comes on.
class SwingsIn : public Component {
 public:
  Link<Transform> from;

 private:
  void OnEnable() override {
    elapsed = 0;
    hasTarget = false;
  }
  void OnLateFrame() override {
    if (!hasTarget) {
      target = transform.Rotation();
      start = from->Rotation();
      hasTarget = true;
    }
    elapsed += Time::UnscaledDelta();
    const float t = Clamp01(elapsed / kSwingSeconds);
    transform.SetRotation(glm::slerp(start, target, t * t * (3 - 2 * t)));
  }

  float elapsed = 0;
  bool hasTarget = false;
  Quat start{1, 0, 0, 0};
  Quat target{1, 0, 0, 0};
};

Vec3 CentreOf(const SceneObject& object) {
  const std::vector<Collider*> colliders = object.FindAllInChildren<Collider>();
  if (colliders.empty()) return object.transform.Position();
  Bounds bounds;
  for (const Collider* collider : colliders) bounds.Include(collider->WorldBounds());
  return bounds.Center();
}

float TopOf(const SceneObject& object) {
  float top = object.transform.Position().y;
  for (const Collider* collider : object.FindAllInChildren<Collider>())
    top = std::max(top, collider->WorldBounds().max.y);
  return top;
}

Transform& Mark(SceneObject& parent, std::string name, Vec3 position) {
  SceneObject& mark = parent.AddChild(std::move(name));
  mark.transform.SetPosition(position);
  return mark.transform;
}

/// A glowing arrow that bobs and turns, its tip at `tip`; hidden.
SceneObject& AddArrow(SceneObject& parent, std::string name, Vec3 tip) {
  SceneObject& holder = parent.AddChild(std::move(name));
  holder.transform.SetPosition(tip);
  SceneObject& arrow = holder.AddChild("Arrow");
  arrow.Add<MeshRenderer>(GuideArrow().Scaled(0.75f).ToModel());
  auto& bob = arrow.Add<ClipPlayer>();
  bob.playWhenShown = true;
  bob.AddClip("Bob", AnimationClip(kBobSeconds, Wrap::Loop)
                         .Position("", {{0, kZero}, {kBobSeconds / 2, kUp * 0.15f}, {kBobSeconds, kZero}})
                         .Rotation("", {{0, kZero}, {kBobSeconds / 2, {0, 90, 0}}, {kBobSeconds, {0, 180, 0}}}));
  holder.SetActive(false);
  return holder;
}

SceneObject& AddArrowOver(SceneObject& parent, std::string name, const SceneObject& over) {
  const Vec3 centre = CentreOf(over);
  return AddArrow(parent, std::move(name), {centre.x, TopOf(over) + kArrowGap, centre.z});
}

/// Lights the point's own outline for as long as it is shown.
SceneObject& AddHighlight(SceneObject& parent, const Interactable& point) {
  SceneObject& highlight = parent.AddChild(point.object.name + "Highlight");
  highlight.Add<PulsingOutline>().outline = point.outlineState->myOutline;
  highlight.SetActive(false);
  return highlight;
}

/// Over the action button: a word and an arrow pointing down at it, which shows while the button is live.
SceneObject& AddPointer(GameplayCanvas& hud, SceneObject& climb, std::string_view word, WhileActionIsLive::Way way) {
  SceneObject& pointer = hud.object.AddChild(fmt::format("{}Pointer", word));
  UiRect::Of(pointer);
  SceneObject& content = pointer.AddChild("Content");
  UiRect& box = UiRect::Of(content);
  const HudLayout::Place& action = HudLayout::kActionButton;
  box.At(action.anchor, action.offset + Vec2(0, action.size.y + 6), {action.size.x, 118});
  Image& arrow = AddPicture(content, Icons::ArrowDown(), 64);
  arrow.color = Theme::kGold;
  arrow.rect.At(Anchor::kBottom, {0, 0}, {64, 64});
  Label& text = AddHeading(content, word, 34);
  text.color = Theme::kGold;
  text.style.wraps = false;
  text.rect.At(Anchor::kTop, {0, 0}, {action.size.x, 44});
  auto& bob = content.Add<ClipPlayer>();
  bob.playWhenShown = true;
  const Vec3 rest{box.Position(), 0};
  bob.AddClip("Bob", AnimationClip(kPulseSeconds, Wrap::Loop)
                         .Position("", {{0, rest}, {kPulseSeconds / 2, rest + Vec3(0, 14, 0)}, {kPulseSeconds, rest}}));
  auto& follow = pointer.Add<WhileActionIsLive>();
  follow.hud = hud;
  follow.climb = climb;
  follow.shown = content;
  follow.way = way;
  content.SetActive(false);
  pointer.SetActive(false);
  return pointer;
}

/// A bright ring that throbs round the action button while it is live.
SceneObject& AddRing(GameplayCanvas& hud, SceneObject& climb) {
  SceneObject& ring = hud.object.AddChild("ActionRing");
  UiRect::Of(ring);
  SceneObject& content = ring.AddChild("Content");
  Image& circle = AddSkin(content, "Ring", Skins::ProgressRing(), {});
  HudLayout::Place around = HudLayout::kActionButton;
  around.offset += Vec2(18, -18);
  around.size += Vec2(36);
  around.Put(circle.rect);
  circle.color = Color{1, 1, 1, 0.9f};
  auto& throb = circle.object.Add<ClipPlayer>();
  throb.playWhenShown = true;
  throb.AddClip("Throb",
                AnimationClip(kPulseSeconds, Wrap::Loop)
                    .Scale("", {{0, Vec3(0.94f)}, {kPulseSeconds / 2, Vec3(1.08f)}, {kPulseSeconds, Vec3(0.94f)}}));
  auto& follow = ring.Add<WhileActionIsLive>();
  follow.hud = hud;
  follow.climb = climb;
  follow.shown = content;
  content.SetActive(false);
  ring.SetActive(false);
  return ring;
}

/// Interaction points whose own rules lock and unlock them, or that must work all through the tutorial.
bool RulesItself(const Interactable& point) {
  return dynamic_cast<const ItemInteractable*>(&point) || dynamic_cast<const GuardInteractable*>(&point) ||
         dynamic_cast<const PrisonerInteractable*>(&point) || dynamic_cast<const VendingMachineInteractable*>(&point) ||
         dynamic_cast<const ChefInteractable*>(&point) || dynamic_cast<const BossInteractable*>(&point) ||
         dynamic_cast<const DecorInteractable*>(&point) || dynamic_cast<const TreasureBoxInteractable*>(&point);
}

struct StepParts {
  std::string name;
  Ref<Interactable> point;
  Ref<Transform> look;
  Ref<SceneObject> arrow;
  Ref<SceneObject> highlight;
  Ref<SceneObject> pointer;
  Ref<SceneObject> ring;
  Ref<SceneObject> shown;
  float startDelay = 0.4f;
  std::function<void()> onActivate;
};

PrisonerController& TheCook(const ReferenceManager& registry) {
  for (const Ref<PrisonerController>& inmate : registry.PrisonersManager->allPrisonerControllers) {
    if (inmate->prisonerUpgradeType == PrisonerUpgradeType::RefillEnergy) return *inmate;
  }
  throw std::logic_error("no inmate sells energy refills");
}

}  // namespace

// The steps in the order that the player meets them, each with its marks: one list, read from top to bottom.
// NOLINTNEXTLINE(readability-function-cognitive-complexity)
void BuildTutorialSteps(SceneObject& root, SceneObject& tutorial, ReferenceManager& registry, const CellBlock& rooms,
                        ObjectiveController& chain, TutorialManager& manager) {
  static_assert(kTutorialSteps <= std::ssize(kObjectiveChain));
  for (const ObjectiveRow& row : kObjectiveChain) {
    NewObjectiveType& entry = chain.newObjectiveType.emplace_back();
    entry.objectiveStr = row.text;
    entry.theObjectives = row.kind;
    entry.target = row.target;
  }
  chain.newObjectiveType.at(kTreasureBoxObjective).OnObjectiveStart.Subscribe(chain, [&chain] {
    chain.EnableTreasureBox();
  });

  manager.initialDelay = 1.6f;
  manager.endDelay = 3.5f;  // The guard's word as he leaves has gone by then.
  manager.cnTutCam->object.Add<SwingsIn>().from = registry.PlayerController->playerCam->transform;

  const PlayerCell& cell = rooms.playerCell;
  SceneObject& marks = tutorial.AddChild("StepMarks");
  GameplayCanvas& hud = *registry.GameplayCanvas;
  SceneObject& climb = registry.UICanvases->climbBtn->object;
  SceneObject& tap = AddPointer(hud, climb, "TAP", WhileActionIsLive::Way::Tap);
  SceneObject& hold = AddPointer(hud, climb, "HOLD", WhileActionIsLive::Way::Hold);
  SceneObject& ring = AddRing(hud, climb);

  Interactable& dish = cell.plate->Get<DishInteractable>();
  Interactable& carpet = *registry.CarpetInteractable;
  Interactable& dirt = *registry.DirtManager->dirtInteractable;
  Interactable& toilet = cell.toilet->Get<ToiletInteractable>();
  Interactable& bed = *registry.BedInteractable;
  Interactable& table = cell.saleTable->Get<TableInteractable>();
  GuardManager& guards = *registry.GuardManager;
  Interactable& door = *guards.cellDoorInteractable;
  Interactable& guard = *guards.guardInteractable;
  PrisonerController& cook = *&TheCook(registry);

  const Transform& room = cell.room->transform;
  const Vec3 hole = room.PointToWorld(kTunnelMouth.Center() * Vec3(1, 0, 1));
  const Vec3 rolled = registry.CarpetInteractable->colliderOpened->WorldBounds().Center();
  const Vec3 guardStands = rooms.cellFrontSpot->Position();
  const Vec3 cookStands = cook.sellPosition->Position();
  // In the corridor before his bars, at the height of the player's middle, where the guide line ends.
  Transform& cookFront = Mark(marks, "BeforeTheCook", {cookStands.x, kPlayerCenterHeight, guardStands.z});

  auto look = [&](std::string name, Vec3 at) { return Ref<Transform>(Mark(marks, std::move(name), at)); };
  auto lookAt = [&](const SceneObject& object) { return look(object.name + "Look", CentreOf(object)); };

  SceneObject& guardArrow = AddArrow(guards.guardController->object, "TutorialArrow", kUp * 2.35f);
  SceneObject& cookArrow = AddArrow(marks, "CookArrow", cookStands + kUp * 2.3f);
  SceneObject& findArrow = AddArrow(marks, "FindArrow", kZero);
  SceneObject& findPointer = marks.AddChild("OverTheFind");
  auto& overFind = findPointer.Add<OverTheNearestFind>();
  overFind.items = registry.ItemManager;
  overFind.player = registry.PlayerController->transform;
  overFind.arrow = findArrow;
  findPointer.SetActive(false);

  std::vector<StepParts> steps;
  steps.push_back({.name = "Cup",
                   .point = dish,
                   .look = look("CupLook", cell.besideThePlate->Position()),
                   .arrow = AddArrow(marks, "CupArrow", cell.besideThePlate->Position() + kUp * 0.45f)});
  const Vec3 lying = registry.CarpetInteractable->colliderClosed->WorldBounds().Center();
  steps.push_back({.name = "Carpet",
                   .point = carpet,
                   .look = look("CarpetLook", lying),
                   .arrow = AddArrow(marks, "CarpetArrow", lying + kUp * 0.5f)});
  steps.push_back({.name = "Dig",
                   .look = look("HoleLook", hole),
                   .arrow = AddArrow(marks, "HoleArrow", hole + kUp * 0.6f),
                   .pointer = hold});
  // Where the player is looking, so that the view stays on the earth he is digging.
  Transform& ahead = registry.PlayerController->playerCam->object.AddChild("AheadOfTheEyes", kForward * 3.f).transform;
  // Not every swing turns something up: while he looks at bare earth the hint to hold the button stays.
  steps.push_back({.name = "Find", .look = ahead, .pointer = hold, .shown = findPointer});
  steps.push_back({.name = "Dirt", .point = dirt, .look = look("PileLook", CentreOf(dirt.object) + kDown * 0.2f)});
  steps.push_back({.name = "Toilet", .point = toilet, .look = lookAt(toilet.object)});
  steps.push_back({.name = "CoverHole",
                   .point = carpet,
                   .look = look("CoverLook", rolled),
                   .arrow = AddArrow(marks, "CoverArrow", rolled + kUp * 0.45f)});
  steps.push_back({.name = "HideCup", .point = bed, .look = look("BedLook", cell.underTheBed->Position())});
  steps.push_back({.name = "Refill",
                   .point = cook.prisonerInteractable,
                   // Out through the bars, the way he is to go: the cook's cell is round the corner.
                   .look = look("CookLook", cookFront.Position() + kDown * 0.2f),
                   .arrow = cookArrow,
                   .startDelay = 1,
                   .onActivate = [&registry, &cookFront] {
                     registry.PrisonersManager->OnSellReady();
                     registry.DirectiveLineManager->ActivateDirectiveLine(cookFront);
                   }});
  steps.push_back({.name = "Table", .point = table, .look = lookAt(table.object)});
  steps.push_back({.name = "CallGuard",
                   .point = door,
                   .look = look("DoorLook", guardStands + Vec3(0, 1.4f, 1.5f)),
                   // Open against the bars, as the intro left it, the door can be knocked on only from outside.
                   .onActivate = [&registry, &guards] {
                     if (registry.PlayerBoundsChecker->isPlayerInCell()) guards.playerCellDoor->CloseDoor(true);
                   }});
  steps.push_back({.name = "Sell",
                   .point = guard,
                   .look = look("GuardLook", guardStands + kUp * 1.5f),
                   .arrow = guardArrow,
                   .startDelay = 1,
                   // The knock has sent him already, unless the game has started again since.
                   .onActivate = [&guards] {
                     if (!GameConstants::isGuardOnRound) guards.ReadyToInteract_Sell_Tutorial();
                   }});
  steps.push_back({.name = "TakeTissues",
                   .point = guard,
                   .look = look("TissuesLook", guardStands + kUp * 1.2f),
                   .arrow = guardArrow,
                   .startDelay = 0.6f,
                   // The first call ever only notes that he has held the tissues out, which he has unless the game
                   // has started again since; then he is not at the door, and the next call puts him there.
                   .onActivate = [&guards] {
                     if (!GameConstants::isGuardOnRound) guards.ReadyToInteract_Give_Tutorial();
                     guards.ReadyToInteract_Give_Tutorial();
                   }});
  if (std::ssize(steps) != kTutorialSteps) throw std::logic_error("the tutorial table and its steps differ");

  for (int index = 0; index < kTutorialSteps; ++index) {
    StepParts& parts = steps[index];
    SceneObject& object = tutorial.AddChild(fmt::format("Step{} {}", index + 1, parts.name));
    auto& step = object.Add<TutorialClass>();
    step.tutManager = manager;
    step.startDelay = parts.startDelay;
    step.tutName = fmt::format("Step{}_{}", index + 1, parts.name);
    step.tutAttributionEventName = parts.name;
    step.interactable = parts.point;
    step.lookAtTarget = parts.look;
    if (parts.point && !parts.arrow && !dynamic_cast<GuardInteractable*>(&*parts.point)) {
      parts.arrow = AddArrowOver(marks, parts.name + "Arrow", parts.point->object);
    }
    step.indicationArrow = parts.arrow;
    if (parts.point && parts.point->outlineState) step.highlightedMesh = AddHighlight(marks, *parts.point);
    step.uiArrow = parts.pointer ? parts.pointer : parts.point ? Ref<SceneObject>(tap) : Ref<SceneObject>();
    step.uihighlighter = parts.point || parts.pointer ? Ref<SceneObject>(ring) : Ref<SceneObject>();
    step.TutObject = parts.shown;
    if (parts.onActivate) step.onTutActivate.Subscribe(step, parts.onActivate);
    manager.allTutorials.emplace_back(step);
  }

  for (Interactable* point : root.FindAllInChildren<Interactable>()) {
    if (!RulesItself(*point)) manager.allInteractables.emplace_back(*point);
  }
}

}  // namespace quillory
