/*
 * Keeps a list of running cameras, chooses the live one from it and works out the view to show.
 * OnEnable and OnDisable maintain the list, whose order settles ties. LiveView passes Live's
 * choice to Glide, which remembers the last view between calls and blends from it. The ray and
 * point conversions use a camera's own View, not a glide in progress.
 */
#include "engine/render/Camera.h"

#include "engine/render/Screen.h"

namespace quillory {
namespace {

/// In the order in which they were enabled.
AppWide<std::vector<Camera*>> runningCameras;

/// The view on the screen, and its glide from wherever it was when the live camera last changed.
class Glide {
 public:
  const CameraView& Follow(Camera& live) {
    // Begin must run before the next line, while cameraSeconds still belongs to the camera being
    // left.
    if (camera != &live) Begin(live);
    cameraSeconds = live.blendSeconds;
    const float elapsed = Time::UnscaledNow() - startTime;
    // The target is read afresh on each call, so a glide towards a moving camera ends where that
    // camera is by then.
    shown = elapsed < seconds ? Mix(from, live.View(), SmoothStep(0, seconds, elapsed)) : live.View();
    return *shown;
  }

 private:
  void Begin(Camera& live) {
    camera = live;
    // With nothing shown before there is nowhere to glide from; `seconds` stays 0 and the first
    // view appears at once.
    if (!shown) return;
    // Starts from the view last shown, not the old camera's pose, so a change in mid-glide does
    // not jump.
    from = *shown;
    startTime = Time::UnscaledNow();
    // The longer time wins: leaving a camera of 2 seconds for one of 0 still glides for 2.
    seconds = std::max(cameraSeconds, live.blendSeconds);
  }

  Ref<Camera> camera;
  float cameraSeconds = 0;  ///< Its blend time, which is still needed once it is destroyed.
  std::optional<CameraView> shown;
  CameraView from;
  float startTime = 0;
  float seconds = 0;
};

}  // namespace

Camera* Camera::Live() {
  Camera* live = nullptr;
  for (Camera* camera : runningCameras) {
    // With orders 0, 5 and 5 the third wins, because an equal order replaces the earlier find.
    if (!camera->isOverlay && (!live || camera->order >= live->order)) live = camera;
  }
  return live;
}

std::optional<CameraView> Camera::LiveView() {
  if (Camera* live = Live()) return Service<Glide>().Follow(*live);
  // Forgets the last view, so that the next live camera appears at once instead of gliding from a
  // stale place.
  Service<Glide>() = {};
  return std::nullopt;
}

std::vector<Camera*> Camera::Overlays() {
  std::vector<Camera*> overlays;
  std::ranges::copy_if(runningCameras, std::back_inserter(overlays), &Camera::isOverlay);
  // Stable, so overlays of equal order stay in the order they were enabled.
  std::ranges::stable_sort(overlays, {}, &Camera::order);
  return overlays;
}

CameraView Camera::View() const {
  return {.position = transform.Position(),
          .rotation = transform.Rotation(),
          .fieldOfView = fieldOfView,
          .nearClip = nearClip,
          .farClip = farClip,
          .isOrthographic = isOrthographic,
          .orthographicSize = orthographicSize,
          .aspect = Aspect()};
}

float Camera::Aspect() const { return Screen::Current().Aspect(); }

Ray Camera::ViewportRay(Vec2 point) const { return View().ViewportRay(point); }

Ray Camera::ScreenRay(Vec2 point) const { return ViewportRay(point / Vec2(Screen::Current().size)); }

Vec3 Camera::WorldToViewport(Vec3 point) const { return View().WorldToViewport(point); }

Vec3 Camera::WorldToScreen(Vec3 point) const { return WorldToViewport(point) * Vec3(Screen::Current().size, 1); }

void Camera::OnEnable() { runningCameras.push_back(this); }

void Camera::OnDisable() { std::erase(runningCameras, this); }

}  // namespace quillory
