/*
 * Lays a night-coloured fade over the screen and, inside it, a sleeper who breathes and snores
 * under moon and stars. The canvas and the animation are both left off, and as one lies within the
 * other, both must be on for the sleeper to show. A single clock, set back to zero at each
 * enabling, drives the opacity and all the movement.
 */
#include "scenes/gameplay/hud/SleepScreen.h"

#include "art/ui/Icons.h"
#include "art/ui/Sleeper.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Group.h"
#include "scenes/gameplay/hud/HudLayout.h"

namespace quillory {
namespace {

constexpr Color kNight = Color::Hex(0x232a66);
constexpr float kBreathSeconds = 1.6f;
constexpr float kShowSeconds = 3.2f;  ///< It has faded away by then.
/// x, y and size.
constexpr Vec3 kStars[] = {{-400, 210, 44}, {-290, 290, 28}, {-330, 60, 24},   {-120, 300, 34}, {60, 270, 24},
                           {400, 280, 30},  {420, 90, 40},   {-420, -110, 30}, {390, -90, 24}};

class SleepAnimation : public Component {
 public:
  Link<Group> whole;
  Link<Transform> head;
  Link<Transform> blanket;
  Link<Transform> moon;
  std::vector<Ref<Transform>> stars;
  std::vector<Ref<Label>> snores;

 private:
  void OnEnable() override {
    seconds = 0;
    whole->alpha = 0;
  }

  void OnFrame() override {
    seconds += Time::Delta();
    // Fades in from 0.3 to 0.8 seconds and out from 2.9 to 3.2. The second step has its edges
    // reversed, so it falls: at 2 seconds both factors are 1, at 3.2 the second is 0.
    whole->alpha = SmoothStep(0.3f, 0.8f, seconds) * SmoothStep(kShowSeconds, kShowSeconds - 0.3f, seconds);
    const float breaths = seconds / kBreathSeconds;
    const float swell = std::sin(Radians(360 * breaths));
    blanket->SetLocalScale({1, 1 + 0.09f * swell, 1});
    head->SetLocalRotation(Euler(0, 0, 3 * swell));
    moon->SetLocalPosition({Lerp(190.f, 290.f, seconds / kShowSeconds), 170 + 14 * seconds, 0});
    for (size_t i = 0; i < stars.size(); ++i) stars[i]->SetLocalScale(0.8f + 0.25f * std::sin(4 * seconds + 2.f * i));
    // Spreads the snores evenly over one breath: with three of them, half a breath in, the shares
    // are 0.5, 0.83 and 0.17. The 1.f avoids a whole-number division, which would give 0 for them
    // all.
    for (size_t i = 0; i < snores.size(); ++i) Drift(*snores[i], std::fmod(breaths + 1.f * i / snores.size(), 1.f));
  }

  /// `share` is how far it has come from the sleeper's mouth.
  static void Drift(Label& snore, float share) {
    snore.rect.SetPosition(Lerp(Vec2(-90, 50), Vec2(50, 220), share) + Vec2(14 * std::sin(7 * share), 0));
    snore.transform.SetLocalScale(Lerp(0.35f, 1.1f, share));
    // Clear at both ends, so the jump back from share 1 to 0 is not seen.
    snore.color.a = SmoothStep(0, 0.15f, share) * SmoothStep(1, 0.75f, share);
  }

  float seconds = 0;
};

SleepAnimation& BuildAnimation(SceneObject& canvas) {
  SceneObject& stage = AddBox(canvas, "Sleep animation", {kFill, kFill});
  auto& animation = stage.Add<SleepAnimation>();
  animation.whole = stage.Add<Group>();
  for (const Vec3& star : kStars) {
    animation.stars.push_back(AddPicture(stage, Icons::GoldStar(), star.z).transform);
    animation.stars.back()->SetLocalPosition({star.x, star.y, 0});
  }
  animation.moon = AddPicture(stage, Sleeper::Moon(), 230).transform;

  // The layers get one and the same rectangle, so they line up. Dividing the pivot by the
  // picture's size makes it a fraction, which holds at the 1.3 scale too: the head turns about the
  // neck, the blanket swells from the mattress top.
  const auto addLayer = [&](std::string name, const Sprite& picture, Vec2 pivot) -> Transform& {
    UiRect& rect = AddSkin(stage, std::move(name), picture, {}).rect;
    return rect.At(Anchor::kCenter, {0, -90}, Sleeper::kSize * 1.3f).Pivot(pivot / Sleeper::kSize).transform;
  };
  addLayer("Bedstead", Sleeper::Bed(), {});
  animation.head = addLayer("Sleeper", Sleeper::Head(), Sleeper::kNeck);
  animation.blanket = addLayer("Blanket", Sleeper::Blanket(), {0, Sleeper::kMattressTop});
  for (int i = 0; i < 3; ++i) animation.snores.push_back(AddHeading(stage, "Z", 96));
  return animation;
}

}  // namespace

void BuildSleepScreen(SceneObject& hud, UICanvases& canvases) {
  SceneObject& canvas = hud.AddChild("Night fade").Add<Canvas>(HudLayout::kFadeOrder).object;
  canvases.fadeCanvas = canvas;
  canvases.fadeImage = canvas.AddChild("Fade").Add<Image>(kNight);
  canvases.fadeImage->rect.CoverScreen();
  canvases.sleepAnimation = BuildAnimation(canvas).object;
  canvases.sleepAnimation->SetActive(false);
  canvas.SetActive(false);
}

}  // namespace quillory
