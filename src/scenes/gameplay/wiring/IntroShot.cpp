#include "scenes/gameplay/wiring/IntroShot.h"

#include "art/people/Baton.h"
#include "art/people/Cast.h"
#include "art/people/Person.h"
#include "art/sound/Sound.h"
#include "art/sound/effects/Cell.h"
#include "art/ui/Widgets.h"
#include "core/panels/UICanvases.h"
#include "core/player/PlayerController.h"
#include "core/sound/SoundManager.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Group.h"
#include "engine/ui/Layout.h"
#include "prison/tutorial/CutsceneManager.h"
#include "scenes/gameplay/hud/HudLayout.h"

namespace quillory {
namespace {

constexpr float kShotSeconds = 6.2f;
constexpr float kHoldSeconds = 0.2f;  ///< At the player's eyes, before the view is his again.
constexpr float kBarHeight = 92;      ///< Canvas units, at the top and at the bottom.
constexpr float kBarSeconds = 0.7f;
constexpr float kClankSeconds = 0.35f;
constexpr float kUnlockVolume = 0.85f;

/// Where the camera is at a moment of the shot: degrees down and to the right, as written, so that the turns between
/// the keys go the short way.
struct CameraKey {
  float time;
  Vec3 position;
  float pitch;
  float yaw;
};

/// High over the west end of the corridor, clear of the lamps down its middle, then down past the cells and over the
/// guard's shoulder to the player's open door. The last key is the player's own eyes. Each number only rises or only
/// falls from key to key, so that the camera never halts on the way.
constexpr CameraKey kWay[] = {
    {0, {-10.6f, 5.7f, -4.4f}, 26, 70},   {1.8f, {-6.6f, 5.1f, -4.3f}, 24, 62}, {3.3f, {-3, 3.4f, -3.6f}, 16, 48},
    {4.3f, {-0.9f, 2.2f, -2.3f}, 10, 25}, {5.1f, {0, 1.72f, -0.4f}, 8, 2},
};
/// Where the guard is posted for the shot, looking at the player's door.
constexpr Vec3 kGuardPost{-1.5f, 0, -4.2f};
constexpr float kGuardFacing = 20;  ///< Yaw, degrees.

/// Lends the shot's camera what the player's view culls on this device, and sounds the doors as far as the effects
/// setting allows.
class IntroCue : public Component {
 public:
  Link<Camera> camera;
  Link<Camera> playerView;
  Link<ClipPlayer> glide;
  Link<AudioSource> source;
  AudioClipPtr unlock;

 private:
  void OnWake() override {
    glide->OnEvent("Unlock", *this, [this] { SoundManager::PlaySound(*source, unlock, kUnlockVolume); });
  }
  void OnEnable() override {
    camera->layerCullDistances = playerView->layerCullDistances;
    camera->fieldOfView = playerView->fieldOfView;
  }
};

/// Pitch and yaw, folded to lie near `near`.
Vec2 LookOf(const Transform& eyes, Vec2 near) {
  const Vec3 ahead = eyes.Forward();
  const Vec2 look(Degrees(-std::asin(std::clamp(ahead.y, -1.f, 1.f))), Degrees(std::atan2(ahead.x, ahead.z)));
  return near + Vec2(FoldAngle(look.x - near.x), FoldAngle(look.y - near.y));
}

AnimationClip Glide(const Transform& eyes) {
  AnimationClip::Keys<Vec3> places;
  AnimationClip::Keys<Vec3> turns;
  for (const CameraKey& key : kWay) {
    places.push_back({key.time, key.position});
    turns.push_back({key.time, {key.pitch, key.yaw, 0}});
  }
  const float arrival = kShotSeconds - kHoldSeconds;
  const Vec2 look = LookOf(eyes, {turns.back().value.x, turns.back().value.y});
  places.push_back({arrival, eyes.Position()});
  turns.push_back({arrival, {look, 0}});
  return AnimationClip(kShotSeconds).Position("IntroCamera", places).Rotation("IntroCamera", turns);
}

/// The bars slide in from the edges and back out as the shot comes to the player's eyes; the caption fades in over
/// the corridor and out before the door.
AnimationClip& AddFrame(AnimationClip& clip) {
  const float out = kShotSeconds - kHoldSeconds - kBarSeconds;
  const Vec3 up(0, kBarHeight, 0);
  clip.Position("TopBar", {{0, up}, {kBarSeconds, kZero}, {out, kZero}, {out + kBarSeconds, up}});
  clip.Position("BottomBar", {{0, -up}, {kBarSeconds, kZero}, {out, kZero}, {out + kBarSeconds, -up}});
  clip.Float("Caption", FieldProperty<Group, &Group::alpha>(), {{0.6f, 0}, {1.4f, 1}, {3.2f, 1}, {4, 0}});
  return clip.AddEvent(kClankSeconds, "Unlock");
}

void BuildFrame(SceneObject& shot) {
  SceneObject& canvas = shot.AddChild("IntroCanvas").Add<Canvas>(HudLayout::kHintOrder + 1).object;
  SceneObject& screen = AddBox(canvas, "Letterbox", {kFill, kFill});
  UiRect::Of(screen).CoverScreen();
  for (const auto& [name, anchor] : {std::pair{"TopBar", Anchor::kTop}, std::pair{"BottomBar", Anchor::kBottom}}) {
    auto& bar = screen.AddChild(name).Add<Image>(Color::Hex(0x07080d));
    bar.rect.At(anchor, kZero, {kFill, kBarHeight});
  }

  SceneObject& caption = AddColumn(canvas, {kFit, kFit}, 2);
  caption.name = "Caption";
  caption.Get<Column>().alignment = Anchor::kLeft;
  caption.Add<Group>().alpha = 0;
  UiRect::Of(caption).At(Anchor::kBottomLeft, {64, kBarHeight + 28}, {kFit, kFit});
  Label& title = AddHeading(caption, "QUILLORY", 88);
  title.color = Theme::kGold;
  title.style.wraps = false;
  Label& line = AddHeading(caption, "Cell block A. Day 1.", 36);
  line.style.wraps = false;
}

/// The patrol guard keeps to his passage until the tutorial is over, so the shot posts a guard of its own.
void PostGuard(SceneObject& shot) {
  SceneObject& post = shot.AddChild("PostedGuard", kGuardPost, Euler(0, kGuardFacing, 0));
  const Person person = BuildPerson(post, Cast::BlockGuard());
  person.Hold(Side::Right, "Baton", BatonModel());
}

}  // namespace

void BuildIntroShot(CutsceneManager& cutscene, const ReferenceManager& registry) {
  SceneObject& shot = *cutscene.cutsceneObj;
  const PlayerController& player = *registry.PlayerController;
  const Camera& view = *player.playerCam;

  auto& camera = shot.AddChild("IntroCamera", kWay[0].position, Euler(kWay[0].pitch, kWay[0].yaw, 0)).Add<Camera>();
  camera.layers = view.layers;
  camera.order = view.order + 10;
  BuildFrame(shot);
  PostGuard(shot);

  auto& glide = shot.Add<ClipPlayer>();
  AnimationClip clip = Glide(view.transform);
  glide.AddClip("Glide", AddFrame(clip));
  glide.playWhenShown = true;

  auto& cue = shot.Add<IntroCue>();
  cue.camera = camera;
  cue.playerView = player.playerCam;
  cue.glide = glide;
  cue.source = shot.Add<AudioSource>();
  cue.unlock = MakeClip("BlockUnlock", sounds::BlockUnlock);

  cutscene.initialDelay = kShotSeconds;
  cutscene.objectsToOff.push_back(registry.UICanvases->topBarCanvas);
}

}  // namespace quillory
