#include "scenes/gameplay/people/BubbleFloat.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/ui/WorldCanvas.h"

namespace quillory {
namespace {

// Metres.
constexpr float kTooClose = 0.2f;
constexpr float kReadingRange = 4;  ///< Further off, bubbles shrink as everything does, and walls hide them.
constexpr float kHeadRadius = 0.2f;
// Canvas units.
constexpr float kSideMargin = 16;
constexpr float kTopMargin = 84;  ///< Clear of the money and the energy.
constexpr float kTailLength = 24;
constexpr float kTailInset = 46;

/// Against the same bubble on the HUD.
float ScaleAt(float depth) { return Lerp(1.f, 0.85f, depth / kReadingRange) * std::min(1.f, kReadingRange / depth); }

/// Where the bottom middle of bubbles of `size` goes for a speaker at `head`. They follow him off the screen.
Vec2 KeptOnScreen(Vec2 head, float headRadius, Vec2 size, Vec2 screen) {
  Vec2 place = head + Vec2(0, kTailLength);
  const float drop = std::clamp(place.y + size.y - (screen.y - kTopMargin), 0.f, size.y + screen.y);
  place += Vec2((size.x / 2 + headRadius) * SmoothStep(kTailLength, 4 * kTailLength, drop), -drop);

  const float reach = size.x / 2 + kSideMargin;
  const float inside = std::max(reach, std::min(place.x, screen.x - reach));
  place.x = inside + head.x - std::clamp(head.x, 0.f, screen.x);
  return place;
}

}  // namespace

void BubbleFloat::OnLateFrame() {
  const std::optional<CameraView> view = Camera::LiveView();
  const Vec2 size = canvas->rect.LaidOutSize();
  if (!view) return;
  const Vec3 overHead = object.Parent()->transform.Position() + kUp * height;
  const Vec3 seen = view->WorldToViewport(overHead);
  transform.SetPosition(overHead);
  canvas->SetEnabled(seen.z > kTooClose);
  if (!canvas->IsEnabled()) return;

  const Vec2 screen = Vec2(view->aspect, 1) * Canvas::kHeight;
  const float unitsPerMetre = screen.y / (2 * seen.z * std::tan(Radians(view->fieldOfView / 2)));
  const float scale = ScaleAt(seen.z);
  const Vec2 head = Vec2(seen) * screen;
  const Vec2 place = KeptOnScreen(head, kHeadRadius * unitsPerMetre, size * scale, screen);
  transform.SetPosition(overHead + view->rotation * Vec3((place - head) / unitsPerMetre, 0));
  canvas->unitsPerMetre = unitsPerMetre / scale;
  canvas->showsThroughWalls = seen.z <= kReadingRange;
  AimTails(head.x, scale);
}

void BubbleFloat::AimTails(float speakerX, float scale) const {
  for (const Ref<UiRect>& tail : tails) {
    if (!tail->object.IsActive()) continue;
    const UiRect& bubble = tail->object.Parent()->Get<UiRect>();
    const float reach = std::max(bubble.LaidOutSize().x / 2 - kTailInset, 0.f);
    const float middle = bubble.ScreenRect().Center().x / Canvas::PixelsPerUnit();
    tail->SetPosition({std::clamp((speakerX - middle) / scale, -reach, reach), tail->Position().y});
  }
}

}  // namespace quillory
