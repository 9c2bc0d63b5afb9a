#pragma once

#include <initializer_list>
#include <vector>

#include "core/player/PlayerController.h"
#include "core/registry/ReferenceManager.h"
#include "support/PlayTest.h"

namespace quillory {

class Interactable;

/// A player past the consent and the tutorial, who has not yet picked up his cup and has no tissues, at the first
/// objective after it, who has answered whether he wants notifications, has rated the game and was last told not to
/// watch the network.
void KnowsTheGame(Preferences& store);

/// Plays the real gameplay scene by joystick, look drags and buttons. Places are points on the floor.
/// What a player could not do throws, which ends the test with the reason.
class GameTest : public PlayTest {
 public:
  enum class Steering { Joystick, Keys };

  /// Begins as for a player who `KnowsTheGame`.
  GameTest();
  ~GameTest() override;
  /// Forgets the tutorial and the intro, as on a new install. Call it before the game starts.
  void AsANewPlayer();
  /// Has the ad manager built first, over the house ads, as after the splash; the gameplay scene started on its own
  /// has none. Call it before the game starts.
  void WithAds();

  /// The registry of a game that has played its first frame.
  ReferenceManager& Game();
  PlayerController& Player() { return *Game().PlayerController; }
  Vec3 Feet();
  /// The pitch (x) and the yaw (y) of the view, each in -180 to 180.
  Vec2 Facing();

  /// By name, or by names of which each is somewhere below the last: "PlayerCell/Door". Hidden objects count.
  SceneObject& Named(std::string_view path);
  /// The first T in the scene, or at or below the object of that name. Hidden objects count.
  template <class T>
  T& The(std::string_view path = {}) {
    T* found = Named(path).FindInChildren<T>();
    if (!found) GiveUp(std::string("there is no ") + typeid(T).name() + " in " + Named(path).Path());
    return *found;
  }

  /// Stops the game and leaves what its backpack holds at the next start, oldest first, by catalogue index.
  void Carry(const std::vector<int>& indices);
  /// A shortcut for setting a test up: no input, and no walk.
  void PlaceAt(Vec3 place, float yaw = 0, float pitch = 0);

  void Face(float yaw, float pitch = 0);
  void LookAt(Vec3 point);
  /// At a part of its colliders that nothing hides.
  void LookAt(const SceneObject& object);
  /// And checks that it became the target.
  void LookAt(const Interactable& point);

  /// Round whatever is in the way now; it opens no doors.
  void WalkTo(Vec3 place);
  /// Straight from corner to corner, as a player who picks his own way past what `WalkTo` would not risk, such as the
  /// narrow floor beside an open hole.
  void WalkAlong(std::initializer_list<Vec3> corners);
  /// To a place beside it from where it can be seen, and looks at it.
  void WalkUpTo(const SceneObject& object);
  /// Pushes forward for that long, whatever is in the way.
  void WalkAhead(double seconds);
  Steering steering = Steering::Joystick;

  /// The action button, which must be in tap mode for the one and in hold mode for the other.
  void TapAction();
  void HoldAction(double seconds);
  /// The first button at or below the object of that name.
  void Press(std::string_view path);
  using PlayTest::Press;

 private:
  static constexpr int kWalkFinger = 101;

  [[noreturn]] static void GiveUp(const std::string& reason) { throw std::runtime_error(reason); }

  void Swipe(Vec2 pixels);
  void LetViewSettle();
  void SetWalking(bool walks);
  void WalkStraightTo(Vec3 corner);

  bool isWalking = false;
};

}  // namespace quillory
