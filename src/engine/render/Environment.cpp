/*
 * Blends two daylights field by field, and picks the atmosphere in force from the running
 * environments.
 */
#include "engine/render/Environment.h"

namespace quillory {

Daylight Mix(const Daylight& from, const Daylight& to, float t) {
  // Unit length beforehand keeps a longer vector from weighing more; the blend of two unit vectors
  // is shorter again, hence the outer Normalized.
  return {.sunDirection = Normalized(Lerp(Normalized(from.sunDirection), Normalized(to.sunDirection), t)),
          .sun = Lerp(from.sun, to.sun, t),
          .sky = Lerp(from.sky, to.sky, t),
          .ambient = Lerp(from.ambient, to.ambient, t),
          .ground = Lerp(from.ground, to.ground, t),
          .lamps = Lerp(from.lamps, to.lamps, t),
          .fog = Lerp(from.fog, to.fog, t),
          .fogDensity = Lerp(from.fogDensity, to.fogDensity, t),
          .horizon = Lerp(from.horizon, to.horizon, t)};
}

const Atmosphere& Environment::Current() {
  // Static, so the returned reference stays valid when no environment runs.
  static const Atmosphere plain;
  return Running().empty() ? plain : *Running().back();
}

}  // namespace quillory
