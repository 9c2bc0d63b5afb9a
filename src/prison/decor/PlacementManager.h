#pragma once

#include <utility>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace quillory {

class Button;
class Camera;
class Decor;
class MeshRenderer;
class PlacementGrid;
class PlayerController;

/// Moves a piece of decor that the player holds: it floats in front of the view, rests on the floor or on a surface
/// below it, shows whether it may stand where it is, turns in quarter turns and is put down or moved back.
class PlacementManager : public Component {
 public:
  static constexpr float kRotateSeconds = 0.5f;
  static constexpr float kCancelMoveSeconds = 0.5f;
  static constexpr float kCancelTurnSeconds = 0.4f;
  static constexpr float kSoldShrinkSeconds = 0.5f;

  float radius = 2;  ///< Metres in front of the eye; follows the pitch while a piece is held.
  float radiusMin = 0.1f;
  float radiusMax = 6;  ///< These two are the held piece's.
  float angleThreshold = 180;
  float angleChange = 360;
  float normalizedPitchFactor = 90;  ///< Degrees of pitch that take the distance all the way to one end.
  float raycastDistance = 2;         ///< Metres down that the box looks for a surface to snap onto.
  float rayOriginY = 1;              ///< The height from which it looks.
  LayerMask snapLayer;
  LayerMask overlapMask;             ///< What a piece must not overlap.
  Link<Transform> confinedAreaCell;  ///< The cell's placement area: its position plus or minus half its scale.
  /// Shown while a poster is placed; a poster's middle must lie in its box (position plus or minus half its scale).
  Ref<SceneObject> posterConfinementGO;
  /// What a held poster hangs flat against, where the view meets it; nothing leaves posters in the air like the rest.
  LayerMask posterWallLayer;
  float posterWallGap = 0.02f;  ///< Metres between a hung poster's middle and its wall.
  /// Metres from a side of the posters' box within which a hung poster's middle must be: the walls are its sides.
  float posterWallReach = 0.1f;
  Ref<SceneObject> cellFixedOffLimitGrid;
  Ref<SceneObject> placePreviewCam;
  MaterialPtr validMat;
  MaterialPtr inValidMat;
  Color validColor{0, 1, 0, 1};
  Color inValidColor{1, 0, 0, 1};
  Ref<Camera> playerCamera;
  Ref<PlayerController> playerController;
  // The HUD's placing buttons; the rotate buttons sit under the place button, so that they hide with it.
  Ref<Button> placeBttn;
  Ref<Button> rotateLeftBttn;
  Ref<Button> rotateRightBttn;
  Ref<Button> cancelBttn;
  /// The held piece's colliders are on it meanwhile, so that it neither snaps onto nor overlaps itself.
  Layer placingLayer{"PlacingDecor"};

  /// None while no piece is held.
  Ref<Decor> decor;
  bool isValid = false;
  bool isHungOnWall = false;  ///< The held poster is on a wall; it turns with the wall then, not by the buttons.
  Vec3 halfExtents;           ///< Of the footprint, measured once at the pick with the piece unrotated.

  /// The distance in front of the eye at a pitch (degrees, positive down), from `min` looking down to `max` looking
  /// up.
  float RadiusAt(float pitch, float min, float max) const;
  /// The yaw after a quarter turn from `yaw`, to the right or to the left.
  static float QuarterTurn(float yaw, bool right);

  void StartPlacingDecor(Decor& piece);
  void PlaceDecor();
  void PlaceDecorCancel();
  void OnCancelClicked();
  /// When a piece is held: it is back at once, and the ray on, so that whatever switches the ray off next holds.
  void CancelFurniturePlacement();
  void RotateLeft90() { Rotate(false); }
  void RotateRight90() { Rotate(true); }
  void GroundGridsState(bool state) const;
  void SetPlacingFurnitureState(bool state) const;
  /// Grounds every snappable piece but `skip` again.
  void PlaceSnappedToGround(const Decor* skip);
  void PlaceSnappedToGround_2() { PlaceSnappedToGround(nullptr); }
  void ResetOnBoxClosedAndPlaced();
  void ResetBools();
  /// The held piece offered back.
  void ShowSellingPanel();
  /// The sale confirmed: the piece shrinks away, and its price and its guard minutes are given back.
  void OnSold();

 private:
  void OnStart() override;
  void OnLateFrame() override;

  void UpdateRadius();
  void Move();
  /// Puts a held poster on the wall in view, when there is one within reach.
  bool HangOnWall();
  bool InsideArea() const;
  void CheckPlacementValidity();
  void Tint(bool valid) const;
  void Rotate(bool right);
  void PutDown();
  void BindButtons();
  void ShowPlaceButton(bool shown) const;
  void MoveCollidersToPlacingLayer(const Decor& piece);
  void RestoreColliderLayers();
  void FinishSale(const Ref<Decor>& sold);
  std::vector<Ref<Decor>>& SessionDecor() const;

  Ref<MeshRenderer> placementFurnitureBounds;
  Ref<PlacementGrid> placementRackGrid;
  float placementFurnitureYPos = 0;
  bool canMoveF = false;
  Vec3 pickedFTempPos;
  Quat pickedFTempRot;
  bool isValidOnce = false;
  bool isNotValidOnce = false;
  bool isOnceStartCheckingPlacementValidity = false;
  Bounds area;
  Bounds posterArea;
  float sellingPrice = 0;
  std::vector<std::pair<Ref<SceneObject>, Layer>> heldColliderLayers;
  Tween turn;
  Tween cancelMove;
  Tween cancelTurn;
  Tween saleShrink;
};

}  // namespace quillory
