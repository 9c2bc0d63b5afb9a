#pragma once

#include "engine/math/Ray.h"

namespace quillory {

/// A pose and a lens: what a camera sees at one moment, or the view on its way from one camera to another.
struct CameraView {
  Vec3 position;
  Quat rotation;
  float fieldOfView = 60;  ///< Vertical, degrees.
  float nearClip = 0.05f;
  float farClip = 200;
  bool isOrthographic = false;
  float orthographicSize = 5;  ///< Half the view's height, metres.
  float aspect = 1;

  /// From the world to the eye, which looks along +z.
  Mat4 ViewMatrix() const;
  /// From the eye to clip space, whose depth runs from -1 at the near clip to 1 at the far one.
  Mat4 ProjectionMatrix() const;

  /// Starts in the eye's own plane, so that distances along it do not depend on the near clip.
  Ray ViewportRay(Vec2 point) const;
  Vec3 WorldToViewport(Vec3 point) const;

 private:
  Vec2 HalfSizeAt(float depth) const;
};

CameraView Mix(const CameraView& from, const CameraView& to, float t);

}  // namespace quillory
