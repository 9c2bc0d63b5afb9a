#pragma once

#include <string>

#include "core/registry/SceneSingleton.h"
#include "engine/terrain/TerrainEdit.h"

namespace quillory {

class Camera;
class Terrain;

/// Which of the terrain's textures a swing leaves behind, from which height down.
struct TextureChanger {
  float toChangeFromY = 0;
  int textureIndex = 0;
};

/// Swings the tool at the earth for as long as the action button is held. It keeps the tunnel some seconds after an
/// edit, so that a crash or a killed game loses no more than those of the digging that the dirt, the energy and the
/// finds are already saved for, and it saves everything when the app pauses.
class RuntimeDig : public SceneSingleton<RuntimeDig> {
 public:
  Link<Terrain> terrainRuntime;
  Link<Transform> CamTransform;  ///< The player aims along its forward axis.
  Link<Camera> mainCamera;       ///< Its pitch selects the reach.
  LayerMask layerMask;           ///< What the aim stops at, so floors and walls too.

  bool editAsynchronously = true;
  BrushShape brush = BrushShape::Sphere;
  EditAction action = EditAction::Dig;
  float opacity = 0.5f;
  float size = 0;  ///< Metres; the radius of the tool in use.
  int currentTextureIndex = 1;
  TextureChanger firstTexture;  ///< Above the second.
  TextureChanger secondTexture;

  float raycastLength = 20;           ///< Metres.
  float digDistanceRange = 45;        ///< Degrees of pitch, up or down.
  float digDistanceBetweenRange = 2;  ///< Metres of reach within that pitch.
  float digDistanceOutsideRange = 4;  ///< Metres of reach when the view is steeper.

  float timeToDig = 0.4f;  ///< Seconds of holding between two attempts.
  float timeToAnim = 1;    ///< Seconds from the start of a swing until it lands.
  float endDelay = 0.5f;   ///< Seconds from then until the tool is ready.
  /// Game seconds from an edit until the tunnel is written, which takes some milliseconds in a long tunnel.
  float keepTunnelSeconds = 4;

  std::string strToolNotInHand = "Take the Tool from Under the <color=red>Bed</color>";
  std::string strOutOfDigArea;
  std::string strOutOfDigRange = "Can't Dig! Too Far.";
  std::string strDoDisposeDirt = "Dispose the Dirt off First";

  /// Starts a swing at what the player aims at, or tells him why not.
  void Dig();
  /// Lands the swing.
  void ApplyDig();
  void DigAt(Vec3 position, float holeSize);
  void DoAfterEnd() { isDiggingDone = true; }
  void SetSize(float radius) { size = radius; }
  void SetTexture(float height);
  /// The ground itself stays as it is until it is reloaded.
  void DeletePersistedData();

 private:
  void OnWake() override;
  void OnFrame() override;
  void OnPause(bool paused) override;

  float DigDistance() const;
  void StartSwing(Vec3 point);
  void KeepTheTunnelSoon();

  bool isDiggingDone = true;  ///< False while a swing is under way.
  bool isKeepingSoon = false;
  float currentTime = 0;
  Vec3 Hit{0};  ///< Where the swing will land.
};

}  // namespace quillory
