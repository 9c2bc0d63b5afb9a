/*
 * Carries one held piece of decor from the pick to a put-down, a cancel or a sale. The pick
 * measures the footprint, sets the colliders aside on their own layer and binds the buttons; after
 * that each late frame moves the piece with the view and tests whether it may stand there. Cancel
 * and sale stop that movement and let a tween take over, whose end finishes the job. The steps
 * share `decor`: while it is null the frame step and the button handlers do nothing, so the
 * put-down and the sale clear it only after their other work on the piece.
 */
#include "prison/decor/PlacementManager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/interaction/InteractionManager.h"
#include "core/panels/UICanvases.h"
#include "core/panels/Vibrate.h"
#include "core/player/PlayerController.h"
#include "core/prefs/PrefsManager.h"
#include "core/registry/ReferenceManager.h"
#include "core/sound/SoundManager.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "prison/decor/Decor.h"
#include "prison/decor/DecorInteractable.h"
#include "prison/decor/DecorManager.h"
#include "prison/decor/PlacementComponents.h"
#include "prison/decor/PlacementGrid.h"
#include "prison/decor/PurchaseManager.h"
#include "prison/decor/SellFurnitureCanvas.h"
#include "prison/guard/GuardManager.h"
#include "services/reporting/Reports.h"

namespace quillory {
namespace {

void Show(const Ref<SceneObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

void ShowButton(const Ref<Button>& button, bool shown) {
  if (button) button->object.SetActive(shown);
}

/// The half size, on the world's axes, of a box of half size `half` turned by `rotation`.
Vec3 TurnedHalfExtents(Vec3 half, Quat rotation) {
  // Each half axis is turned and the absolute parts are added up. Half sizes 1 and 0.5 in x and z,
  // turned 45 degrees about y, give 0.71 + 0.35 = 1.06 on both axes.
  return glm::abs(rotation * Vec3(half.x, 0, 0)) + glm::abs(rotation * Vec3(0, half.y, 0)) +
         glm::abs(rotation * Vec3(0, 0, half.z));
}

}  // namespace

void PlacementManager::OnStart() {
  if (!playerController) playerController = Registry().PlayerController;
  if (!playerCamera) playerCamera = playerController->playerCam;
  ShowButton(placeBttn, false);
}

float PlacementManager::RadiusAt(float pitch, float min, float max) const {
  if (pitch > angleThreshold) pitch -= angleChange;
  const float t = std::clamp(pitch / normalizedPitchFactor, -1.f, 1.f);
  return min + (max - min) * std::clamp(0.5f - 0.5f * t, 0.f, 1.f);
}

float PlacementManager::QuarterTurn(float yaw, bool right) {
  // A yaw read back from a rotation is off by a hair; without this 45 would turn like 45.00001.
  const float read = std::round(yaw * 1000) / 1000;
  // From 45, 0.5 rounds to 0 and a right turn ends at 90; from 135, 1.5 rounds to 2 and it ends at
  // 270. A left turn from 0 gives -90, the same heading as 270.
  const float steps = std::nearbyint(read / 90);  // Halves go to the even step.
  return std::fmod(steps * 90 + (right ? 90.f : -90.f), 360.f);
}

void PlacementManager::StartPlacingDecor(Decor& piece) {
  radiusMin = piece.radiusMin;
  radiusMax = piece.radiusMax;

  PlacementComponents& helpers = *piece.placementComponents;
  const Quat rotation = piece.transform.Rotation();
  // World bounds lie along the world's axes, so a piece standing askew would measure too large. It
  // is straightened for the measurement and turned back right after.
  piece.transform.SetRotation({});
  helpers.object.SetActive(true);
  halfExtents = helpers.placementFurnitureBounds->WorldBounds().Size() / 2.f;
  piece.transform.SetRotation(rotation);

  decor = piece;
  MoveCollidersToPlacingLayer(piece);
  placementRackGrid = helpers.placementRackGrid;
  placementFurnitureBounds = helpers.placementFurnitureBounds;
  piece.decorInteractable->object.SetActive(false);
  placementFurnitureYPos = helpers.placementRackYPos;
  Registry().SoundManager->PlayFurniturePlace();
  GroundGridsState(true);
  isValidOnce = isNotValidOnce = false;
  CheckPlacementValidity();
  pickedFTempPos = piece.transform.Position();
  pickedFTempRot = rotation;
  canMoveF = true;
  BindButtons();
  ShowPlaceButton(true);
  ShowButton(rotateLeftBttn, true);
  ShowButton(rotateRightBttn, true);
}

void PlacementManager::BindButtons() {
  const auto bind = [this](const Ref<Button>& button, void (PlacementManager::*handler)()) {
    if (!button) return;
    // This runs at each pick, so the earlier subscription goes first; left in, one press would run
    // the handler several times.
    button->onClick.Unsubscribe(*this);
    button->onClick.Subscribe(*this, handler);
  };
  bind(placeBttn, &PlacementManager::PlaceDecor);
  bind(rotateLeftBttn, &PlacementManager::RotateLeft90);
  bind(rotateRightBttn, &PlacementManager::RotateRight90);
  bind(cancelBttn, &PlacementManager::OnCancelClicked);
  if (const Ref<SellFurnitureCanvas>& sell = Registry().UICanvases->sellFurnitureCanvas) {
    bind(sell->sellBttn, &PlacementManager::ShowSellingPanel);
    bind(sell->cancelBttn, &PlacementManager::OnCancelClicked);
  }
}

void PlacementManager::MoveCollidersToPlacingLayer(const Decor& piece) {
  // Layers still set aside from an earlier hold go back first, so that the placing layer is not
  // noted as a collider's own.
  RestoreColliderLayers();
  for (Collider* collider : piece.object.FindAllInChildren<Collider>()) {
    heldColliderLayers.emplace_back(collider->object, collider->object.GetLayer());
    collider->object.SetLayer(placingLayer);
  }
}

void PlacementManager::RestoreColliderLayers() {
  for (const auto& [object, layer] : heldColliderLayers) {
    if (object) object->SetLayer(layer);
  }
  heldColliderLayers.clear();
}

void PlacementManager::ShowPlaceButton(bool shown) const { ShowButton(placeBttn, shown); }

void PlacementManager::OnLateFrame() {
  if (!decor) return;
  UpdateRadius();
  if (canMoveF) Move();
  CheckPlacementValidity();
}

void PlacementManager::UpdateRadius() {
  radius = RadiusAt(playerCamera->transform.EulerAngles().x, radiusMin, radiusMax);
}

void PlacementManager::Move() {
  isHungOnWall = decor->isPoster && HangOnWall();
  if (isHungOnWall) return;
  const Transform& root = *playerController->playerCamRoot;
  const Vec3 f = root.Position() + root.Forward() * radius;
  float y = placementFurnitureYPos;
  if (decor->hasPlaceSnap) {
    // The box starts at a fixed height rather than at the piece, so the height found last frame
    // does not affect this one. A surface hit at 0.8 with a `snapOffset` of 0.05 puts the piece at
    // 0.75; without a hit it keeps its floor height.
    const OrientedBox box{{f.x, rayOriginY, f.z}, halfExtents, decor->transform.Rotation()};
    if (const std::optional<Hit> hit = Physics::CastBox(box, kDown, raycastDistance, snapLayer)) {
      y = hit->point.y - decor->placementComponents->snapOffset;
    }
  }
  decor->transform.SetPosition({f.x, y, f.z});
}

bool PlacementManager::HangOnWall() {
  if (posterWallLayer.Bits() == 0) return false;
  const Transform& eye = playerCamera->transform;
  const std::optional<Hit> hit =
      Physics::CastRay({eye.Position(), eye.Forward()}, radiusMax, posterWallLayer, Triggers::Ignore);
  // A floor, a ceiling or a table top is no place for a poster.
  if (!hit || std::abs(hit->normal.y) > 0.5f) return false;
  // The test above leaves the horizontal part of the normal at least 0.87 long, so normalizing it
  // cannot divide by zero.
  const Vec3 out = glm::normalize(Flat(hit->normal));
  turn.Kill();
  decor->transform.SetPosition(hit->point + out * posterWallGap);
  decor->transform.SetRotation(LookRotation(-out));
  return true;
}

bool PlacementManager::InsideArea() const {
  const Vec3 c = placementFurnitureBounds->transform.Position();
  if (decor->isPoster) {
    const Bounds& box = posterConfinementGO ? posterArea : area;
    if (posterWallLayer.Bits() == 0) return box.Contains(c);
    // Hung, and on one of the walls that bound the box, not on the side of a bunk in the middle of the cell.
    const float fromSide = std::min({c.x - box.min.x, box.max.x - c.x, c.z - box.min.z, box.max.z - c.z});
    // The distance is to the nearest of the four upright sides. In a box from -2 to 2 in x and -3
    // to 3 in z, a poster at x 1.95 and z 0 is 0.05 from a side, within the default reach of 0.1.
    return isHungOnWall && box.Contains(c) && fromSide <= posterWallReach;
  }
  // The footprint as it stands now: a quarter turn swaps its width and its depth.
  const Vec3 half = TurnedHalfExtents(halfExtents, decor->transform.Rotation());
  return c.x - half.x >= area.min.x && c.x + half.x <= area.max.x && c.z - half.z >= area.min.z &&
         c.z + half.z <= area.max.z;
}

void PlacementManager::CheckPlacementValidity() {
  // The areas are read once per hold; the put-down and the sale lower the flag, so that the next
  // pick reads them afresh.
  if (!isOnceStartCheckingPlacementValidity) {
    area = Bounds::Around(confinedAreaCell->Position(), confinedAreaCell->LocalScale());
    if (posterConfinementGO) {
      const Transform& box = posterConfinementGO->transform;
      posterArea = Bounds::Around(box.Position(), box.LocalScale());
    }
    isOnceStartCheckingPlacementValidity = true;
  }
  const Vec3 c = placementFurnitureBounds->transform.Position();
  const Quat rotation = decor->transform.Rotation();
  isValid = InsideArea() && Physics::OverlapBox({c, halfExtents, rotation}, overlapMask).empty();

  // Tinting happens only when the answer changes, which keeps the grid's model from being replaced
  // every frame.
  if (isValid && !isValidOnce) {
    isValidOnce = true;
    isNotValidOnce = false;
    Tint(true);
  } else if (!isValid && !isNotValidOnce) {
    isNotValidOnce = true;
    isValidOnce = false;
    Tint(false);
  }
}

void PlacementManager::Tint(bool valid) const {
  if (placementRackGrid) {
    MeshRenderer& grid = *placementRackGrid->groundGridMeshRend;
    if (const MaterialPtr& material = valid ? validMat : inValidMat) {
      Model model = grid.GetModel();
      for (Model::Part& part : model.parts) part.material = material;
      grid.SetModel(std::move(model));
    }
  }
  for (const Ref<MeshRenderer>& renderer : decor->placementComponents->furnitureMeshrenderers) {
    if (renderer) renderer->tint = valid ? validColor : inValidColor;
  }
}

void PlacementManager::Rotate(bool right) {
  if (!decor || isHungOnWall) return;
  // The target comes from the yaw at this moment, even in the middle of a turn: at 60 on the way
  // to 90 a right press aims for 180, at 30 it aims for 90 again.
  const float yaw = QuarterTurn(decor->transform.EulerAngles().y, right);
  turn.Kill();
  turn = Tween::Rotate(*this, decor->transform, Euler(0, yaw, 0), kRotateSeconds);
  Registry().SoundManager->PlayFurniturePlace();
  Vibrate(Impact::Light);
}

void PlacementManager::PlaceDecor() {
  if (!decor || !isValid) return;
  // `PutDown` clears `decor`, so the piece is remembered here to be left out of the grounding that
  // follows.
  const Ref<Decor> placed = decor;
  PutDown();
  PlaceSnappedToGround(placed.Get());
}

void PlacementManager::PlaceDecorCancel() {
  if (decor) PutDown();
}

void PlacementManager::PutDown() {
  Decor& piece = *decor;
  // A turn still running is finished first, because the pose recorded below must be the final one.
  turn.Complete();
  Registry().InteractionManager->ResetRaycast();
  ShowPlaceButton(false);
  RestoreColliderLayers();
  piece.decorInteractable->object.SetActive(true);
  piece.placementComponents->object.SetActive(false);
  // The green or red is only while it is held; put down, it shows its own colours again.
  for (const Ref<MeshRenderer>& renderer : piece.placementComponents->furnitureMeshrenderers) {
    if (renderer) renderer->tint = kWhite;
  }
  DecorManager& decorManager = *Registry().DecorManager;
  decorManager.AssignDecorDataKVPValue(piece);
  std::vector<Ref<Decor>>& session = decorManager.sessionDecorList;
  if (std::ranges::find(session, decor) == session.end()) session.emplace_back(decor);
  Registry().SoundManager->PlayFurniturePlace();
  Vibrate(Impact::Light);
  GroundGridsState(false);
  isOnceStartCheckingPlacementValidity = false;
  ResetOnBoxClosedAndPlaced();
}

void PlacementManager::OnCancelClicked() {
  if (!decor || saleShrink.IsRunning()) return;
  Registry().UICanvases->VibrateAndSoundBttn(true);
  canMoveF = false;
  ShowPlaceButton(false);
  turn.Kill();
  cancelMove.Kill();
  cancelTurn.Kill();
  // The move takes 0.5 seconds and the turn 0.4, so the piece has its old rotation back when the
  // end of the move puts it down and records its pose.
  cancelMove =
      Tween::Move(*this, decor->transform, pickedFTempPos, kCancelMoveSeconds).Then([this] { PlaceDecorCancel(); });
  cancelTurn = Tween::Rotate(*this, decor->transform, pickedFTempRot, kCancelTurnSeconds);
}

void PlacementManager::CancelFurniturePlacement() {
  if (!decor) return;
  // A sale under way is done at once: it is paid for already.
  if (saleShrink.IsRunning()) {
    saleShrink.Complete();
    return;
  }
  OnCancelClicked();
  // The turn is completed before the move, since completing the move records the pose and clears
  // `decor`.
  cancelTurn.Complete();
  cancelMove.Complete();
}

void PlacementManager::GroundGridsState(bool state) const {
  Show(cellFixedOffLimitGrid, state);
  Show(placePreviewCam, state);
  for (const Ref<Decor>& piece : SessionDecor()) {
    if (piece) Show(piece->groundGrid, state);
  }
  if (!state) {
    Show(posterConfinementGO, false);
  } else if (decor && decor->isPoster) {
    Show(posterConfinementGO, true);
  }
}

void PlacementManager::SetPlacingFurnitureState(bool state) const {
  if (decor) decor->object.SetActive(state);
}

// Pieces that stood on the one just moved or sold have lost their support and drop to the floor.
// Their records change in the list only, not in the file.
void PlacementManager::PlaceSnappedToGround(const Decor* skip) {
  for (const Ref<Decor>& piece : SessionDecor()) {
    if (!piece || piece.Get() == skip || piece == decor || !piece->hasPlaceSnap) continue;
    piece->PlaceMeToGround();
    Registry().DecorManager->AssignDecorDataKVPValue(*piece);
  }
}

void PlacementManager::ResetOnBoxClosedAndPlaced() {
  decor = nullptr;
  ResetBools();
  canMoveF = false;
  sellingPrice = 0;
  pickedFTempPos = {};
  pickedFTempRot = {};
}

std::vector<Ref<Decor>>& PlacementManager::SessionDecor() const { return Registry().DecorManager->sessionDecorList; }

void PlacementManager::ShowSellingPanel() {
  if (!decor || saleShrink.IsRunning()) return;
  Registry().UICanvases->sellFurnitureCanvas->ShowSellingPanel(*decor);
  sellingPrice = decor->decorPrice;
}

void PlacementManager::OnSold() {
  if (!decor || saleShrink.IsRunning()) return;
  ShowPlaceButton(false);
  Registry().UICanvases->sellFurnitureCanvas->CloseSellingPanel();
  // The held piece's colliders are on the placing layer, so whatever rested on it drops while it
  // shrinks, and the save in `FinishSale` includes the new heights.
  PlaceSnappedToGround(decor.Get());
  canMoveF = false;
  turn.Kill();
  const Ref<Decor> sold = decor;
  saleShrink = Tween::Scale(*this, sold->transform, 0, kSoldShrinkSeconds).Then([this, sold] { FinishSale(sold); });
}

void PlacementManager::FinishSale(const Ref<Decor>& sold) {
  if (!sold) return;
  Decor& piece = *sold;
  DecorManager& decorManager = *Registry().DecorManager;
  std::erase(decorManager.sessionDecorList, sold);
  decorManager.DeleteDecorFromSaveData(piece);
  decorManager.SaveDecorDataInstantly();

  // The flag before the cash, which flushes it: the display must not stay hidden once the piece is gone.
  Preferences::Current().SetInt(piece.isSoldPrefStr, 0);
  // The price taken when the selling panel opened counts, with the piece's own as the fallback
  // when none was set. It is read before the reset below clears it.
  const float price = sellingPrice > 0 ? sellingPrice : piece.decorPrice;
  PrefsManager::playerCash += price;
  Registry().InteractionManager->ResetRaycast();
  GroundGridsState(false);
  isOnceStartCheckingPlacementValidity = false;

  if (const Ref<GuardManager>& guard = Registry().GuardManager)
    guard->UpdateGuardReturnTime(piece.guardTimerAddValue, false);
  if (const Ref<PurchaseManager>& shop = Registry().PurchaseManager) shop->ResetAllReSaleableDecors();
  Registry().SoundManager->PlayFurniturePlace();
  ReportDesignEvent("Decor_Sold_Index_" + std::to_string(piece.myIndexInDecorManager));

  RestoreColliderLayers();
  piece.object.Destroy();
  ResetOnBoxClosedAndPlaced();
  // The cast drops the fraction in the report alone: 49.9 is paid in full and reported as 49.
  ReportEarn(static_cast<int>(price), Money::Cash, "SellingItems");
}

void PlacementManager::ResetBools() {
  isValid = isValidOnce = isNotValidOnce = false;
  isHungOnWall = false;
}

}  // namespace quillory
