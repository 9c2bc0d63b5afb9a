#pragma once

#include "engine/render/Listed.h"
#include "engine/render/Texture.h"

namespace quillory {

/// The light of one time of day. Colours may go above 1.
struct Daylight {
  Vec3 sunDirection{0.35f, -0.8f, 0.48f};  ///< The way that the light of the sun, or of the moon, travels.
  Color sun{1.f, 0.8f, 0.45f};             ///< Black for none.
  Color sky{0.8f, 0.88f, 1.f};             ///< From above, as far as a place is open to the sky.
  Color ambient{0.9f, 0.92f, 0.98f};       ///< From above, indoors too; corners get less.
  Color ground{0.84f, 0.77f, 0.73f};       ///< The same from below.
  float lamps = 0.95f;                     ///< Scales the fixed lights.
  Color fog{0.8f, 0.86f, 0.92f};
  float fogDensity = 0.004f;  ///< The share of the view that a metre of air takes.
  Color horizon = kWhite;     ///< Tints the day's sky, most of all low down.
};

Daylight Mix(const Daylight& from, const Daylight& to, float t);

/// The sky and its light.
struct Atmosphere {
  /// Panoramas: once round the horizon from left to right, and from straight down to straight up.
  TexturePtr daySky;
  TexturePtr nightSky;
  Daylight day;
  Daylight night{.sunDirection = {-0.3f, -0.8f, 0.52f},
                 .sun = {0.3f, 0.48f, 0.8f},
                 .sky = {0.2f, 0.28f, 0.55f},
                 .ambient = {0.33f, 0.44f, 0.7f},
                 .ground = {0.3f, 0.35f, 0.52f},
                 .lamps = 0.9f,
                 .fog = {0.1f, 0.13f, 0.26f},
                 .fogDensity = 0.008f};
  /// 0 shows the day's sky and light, 1 the night's.
  float blendFactor = 0;

  /// Metres. Below this height the light fades, whatever the hour, to `undergroundLight` and a light at the eye.
  float groundLevel = -0.3f;
  Color undergroundLight{0.36f, 0.33f, 0.38f};
  Color viewLight{0.95f, 0.82f, 0.64f};
  float viewLightRange = 6;  ///< Metres.

  Daylight Now() const { return Mix(day, night, blendFactor); }
};

/// Gives a scene its atmosphere.
class Environment : public Listed<Environment>, public Atmosphere {
 public:
  /// That of the one enabled last, or a plain day without any.
  static const Atmosphere& Current();
};

}  // namespace quillory
