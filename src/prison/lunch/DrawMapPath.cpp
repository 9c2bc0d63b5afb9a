/*
 * Scrolls the line's pattern frame by frame, but asks for a new path only when an end has moved or
 * the interval is over.
 */
#include "prison/lunch/DrawMapPath.h"

#include <memory>

#include "engine/effects/GroundLine.h"
#include "engine/navigation/NavigationSurface.h"

namespace quillory {

void DrawMapPath::OnWake() {
  Instance = *this;
  if (!line) line = object.Find<GroundLine>();
  if (!line) return;
  // Its pattern is scaled here, and nowhere else that shares the material.
  if (line->material) line->material = std::make_shared<Material>(*line->material);
  // A multiplier of 2 turns 4 metres per tile into 2.
  line->metresPerTile /= textureTilingMultiplier;
}

void DrawMapPath::OnFrame() {
  if (!line) return;
  line->textureOffset = Repeat(line->textureOffset - Time::Delta() * scrollSpeed, 1);
  if (!Target || !line->material) return;
  timer += Time::Delta();
  // HasMoved is true until a first path is laid, so that one does not wait for the interval.
  if (!HasMoved() && timer < updateInterval) return;
  timer = 0;
  isLaid = true;
  laidFrom = transform.Position();
  laidTo = Target->Position();
  line->points = NavigationSurface::FindPath(laidFrom, laidTo);
}

bool DrawMapPath::HasMoved() const {
  return !isLaid || Distance(laidTo, Target->Position()) > replanDistance ||
         Distance(laidFrom, transform.Position()) > replanDistance;
}

}  // namespace quillory
