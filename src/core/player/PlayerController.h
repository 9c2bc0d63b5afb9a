#pragma once

#include <optional>
#include <string>

#include "core/player/HeadBob.h"
#include "core/player/LookFingers.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace quillory {

class AudioSource;
class Camera;
class CapsuleCollider;
class EventSystem;
class RigidBody;
struct Hit;

/// The player's body and eyes. Its object's position is the middle of the capsule, and so is every place that the
/// player is taken to.
class PlayerController : public Component {
 public:
  Link<Transform> orientation;    ///< Turns with the yaw alone.
  Link<Transform> playerCamRoot;  ///< The head: it turns, bobs and carries the cameras.
  Link<SceneObject> camerasParent;
  Link<Camera> playerCam;
  Link<Camera> toolsCam;
  Link<Transform> playerDefaultPos;
  Link<EventSystem> eventSystem;
  Link<CapsuleCollider> capsuleCol;
  Ref<SceneObject> ropeMesh;
  bool isCarryingTool = false;

  std::string horizontalMoveAxis = "HorizontalJ";
  std::string verticalMoveAxis = "VerticalJ";
  float speed = 0;  ///< Tens of metres a second.
  LayerMask groundLayer;
  float castDistance = 0.3f;      ///< Metres; unless it is above the capsule's radius, the player is never grounded.
  float yHeight = 0.05f;          ///< Metres; half the height of the box that feels for the ground.
  float maxSlopeAngle = 45;       ///< Degrees.
  float slopeMovePower = 1;       ///< The speed's factor on the steepest slope.
  float groundRayCastLength = 0;  ///< Metres beyond the first half; too long, and the player floats above slopes.
  float gravity = 9.8f;           ///< Metres a second squared in the air, on top of the world's.
  float gravityMultiplier = 0;

  LookFingers lookFingers;
  float sensx = 0;          ///< Degrees for a drag over half the screen's width.
  float sensy = 0;          ///< The same for half its height.
  float lookClampUp = -47;  ///< Degrees.
  float lookClampDown = 45;
  float smoothFactor = 0;  ///< The share of the way a second by which the view follows the finger.

  bool canClimb = false;
  float climbSpeed = 6;         ///< Metres a second.
  float baseHeightFactor = -1;  ///< Metres; below it the player is in the tunnel and can climb.
  float hangHeight = 0.4f;      ///< Metres above that at which the rope ends, and he hangs until he steps off.
  Vec3 climbDir = kUp;

  HeadBob headBob;
  Link<AudioSource> footStepsSource;
  AudioClipPtr footStepClip;
  float stepSoundDelay = 0;  ///< Seconds.

  void LockCamRotation() { isStopCamRotation = true; }
  void UnlockCamRotation() { isStopCamRotation = false; }
  /// Turns the view at once to face as `target` does.
  void ResetCamRotation(const Transform& target);
  /// Turns the view smoothly to a pitch (x) and a yaw (y).
  void SetXRot(Vec3 direction);
  /// Moves and turns the player at once.
  void TakePlayerTo(const Transform& target);
  /// The same after a moment, with input frozen meanwhile.
  void ReSetPlayerPosition(const Transform& target);
  void ReSetPlayerPosition() { ReSetPlayerPosition(*playerDefaultPos); }

  /// Stops the joystick, the look and every button.
  void FreezePlayer() const;
  void UnFreezePlayer() const;

  void SetClimb(bool state);
  bool IsHeightSuitableToClimb() const { return transform.Position().y < baseHeightFactor; }
  /// Whether he is at the rope's end, with a floor just below his feet.
  bool HasClimbedOut() const;

  void HideCarriedTool() const;
  void ShowCarriedTool() const;
  void De_ParentToolsTo(const Transform& parent) const;
  void Re_ParentTools() const;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override { ResetCamRotation(*playerCamRoot); }
  void OnFrame() override;
  void OnStep() override;

  void Look();
  void TurnHead(float fraction) const;
  Routine Teleport(Ref<const Transform> target);

  Vec3 FeelerOrigin() const;
  bool IsGrounded() const;
  std::optional<Hit> GroundBelow() const;
  /// Empty on level ground, on what is too steep and in the air.
  std::optional<Vec3> SlopeNormal() const;
  void Walk();
  void Climb() const;
  float RopeLeft() const { return baseHeightFactor + hangHeight - transform.Position().y; }
  Routine PlayFootsteps();

  Ref<RigidBody> body;
  Vec2 moveInput{0};
  bool moving = false;
  bool grounded = false;
  bool climbNow = false;
  bool isStopCamRotation = false;
  float xrot = 0;  ///< The pitch and the yaw that the view is turning to.
  float yrot = 0;
  Vec3 initialCamPosition{0};
  RoutineSlot footsteps;
  RoutineSlot teleport;
};

}  // namespace quillory
