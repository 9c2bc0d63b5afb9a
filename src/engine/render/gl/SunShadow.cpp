/*
 * Keeps two static depth maps: one is shown while the other is drawn for a newer sun direction
 * over several calls, and they swap when it is finished. If there are moving casters, the shown
 * map is copied to a third and they are drawn over it. Update does this and must run before Bind
 * and WorldToMap are used for a picture, since both depend on which map is shown.
 */
#include "engine/render/gl/SunShadow.h"

#include <GLES3/gl3.h>
#include <glm/gtc/matrix_transform.hpp>

namespace quillory::gl {
namespace {

constexpr float kCreep = 0.1f;  ///< Degrees that the sun moves before the next map is begun.
constexpr float kLeap = 5;      ///< Degrees at which the next map is drawn at once.
constexpr size_t kIndicesPerPicture = 3 * 10'000;

}  // namespace

SunShadow::Map::Map(int size) {
  glBindTexture(GL_TEXTURE_2D, depth);
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, size, size);
  SetSampling(GL_TEXTURE_2D, GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE);
  // Sampling then compares a reference depth with the stored one instead of returning the depth,
  // as a shadow sampler requires.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glBindTexture(GL_TEXTURE_2D, 0);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth, 0);
}

SunShadow::SunShadow(int texels, const Bounds& covered) : size(texels), bounds(covered), shown(size), next(size) {}

void SunShadow::Update(Resources& resources, Vec3 sunDirection, const Drawings& batches,
                       const Drawings& movingCasters) {
  glViewport(0, 0, size, size);
  glEnable(GL_POLYGON_OFFSET_FILL);
  // Pushes the stored depths a little away from the light, so that surfaces do not shadow
  // themselves.
  glPolygonOffset(1.5f, 4);
  // The border stays clear, so that all beyond the map lies in the sun.
  glScissor(1, 1, size - 2, size - 2);

  // For unit vectors at small angles the distance between them is nearly the angle in radians: 5
  // degrees apart gives 0.0872, which converts back to 4.998 degrees.
  const float lag = Degrees(Distance(shown.direction, sunDirection));
  // A leap restarts even a half-drawn map, whereas a creep waits until the one under way is
  // finished.
  if (lag > kLeap || (lag > kCreep && !nextBatch)) BeginNext(sunDirection);
  // After a leap the budget is boundless, so the map is finished and shown within this call.
  if (nextBatch) ContinueNext(resources, batches, lag > kLeap ? SIZE_MAX : kIndicesPerPicture);
  hasMoving = !movingCasters.empty();
  if (hasMoving) AddMoving(resources, movingCasters);
  glDisable(GL_POLYGON_OFFSET_FILL);
}

void SunShadow::Bind(int unit) const {
  glActiveTexture(GL_TEXTURE0 + unit);
  // `hasMoving` is set only when AddMoving is about to run, so `withMoving` exists whenever it is
  // read here.
  glBindTexture(GL_TEXTURE_2D, hasMoving ? withMoving->depth : shown.depth);
}

// Brings clip space from -1..1 to 0..1 by halving and adding 0.5. It follows the shown map's
// direction, not the sun's newest one.
Mat4 SunShadow::WorldToMap() const { return Compose(Vec3(0.5f), {}, Vec3(0.5f)) * shown.worldToClip; }

// Turns the world so that `direction` becomes the z axis, and fits the projection around the
// covered bounds as seen from there. The near plane lies 20 units before them, so that casters
// outside the bounds on that side are drawn too.
void SunShadow::BeginNext(Vec3 direction) {
  const Mat4 view = glm::mat4_cast(Inverse(LookRotation(direction, kForward)));
  const Bounds seen = bounds.Transformed(view);
  next.direction = direction;
  next.worldToClip =
      glm::orthoLH_NO(seen.min.x, seen.max.x, seen.min.y, seen.max.y, seen.min.z - 20, seen.max.z) * view;
  nextBatch = 0;
  glBindFramebuffer(GL_FRAMEBUFFER, next.framebuffer);
  glClear(GL_DEPTH_BUFFER_BIT);
}

// Resumes at an index into `batches`, so the list must stay the same while a map is under way. The
// budget is checked between batches, never within one: with batches of 12,000 indices and a budget
// of 30,000, three are drawn. Batches that cast no shadow cost nothing.
void SunShadow::ContinueNext(Resources& resources, const Drawings& batches, size_t indexBudget) {
  glBindFramebuffer(GL_FRAMEBUFFER, next.framebuffer);
  glEnable(GL_SCISSOR_TEST);
  for (size_t drawn = 0; *nextBatch < batches.size() && drawn < indexBudget; ++*nextBatch) {
    const Drawing& batch = batches[*nextBatch];
    if (!batch.castsShadow) continue;
    resources.DrawSilhouette(batch, next.worldToClip);
    drawn += batch.mesh->indices.size();
  }
  glDisable(GL_SCISSOR_TEST);
  if (*nextBatch < batches.size()) return;
  // The former map becomes `next`, to be cleared and drawn over when the sun has moved on.
  std::swap(shown, next);
  nextBatch.reset();
}

void SunShadow::AddMoving(Resources& resources, const Drawings& casters) {
  if (!withMoving) withMoving.emplace(size);
  // Where the moving things were last time, the static depth comes back; a new static map is copied whole.
  const Patch restored = movingBase == unsigned{shown.depth} ? movedOver : Patch{{0, 0}, {size, size}};
  // Nothing needs restoring if no caster touched the map last time. A blit obeys the scissor test
  // as well, which is off here, so a whole copy includes the border.
  if (!restored.IsEmpty()) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, shown.framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, withMoving->framebuffer);
    glBlitFramebuffer(restored.min.x, restored.min.y, restored.max.x, restored.max.y, restored.min.x, restored.min.y,
                      restored.max.x, restored.max.y, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
  }
  movingBase = shown.depth;
  movedOver = {};
  glBindFramebuffer(GL_FRAMEBUFFER, withMoving->framebuffer);
  glEnable(GL_SCISSOR_TEST);
  for (const Drawing& caster : casters) {
    // Uses the shown map's matrix, not the sun's present direction, so that moving and static
    // depths agree.
    resources.DrawSilhouette(caster, shown.worldToClip);
    movedOver.Include(PatchUnder(caster.bounds));
  }
  glDisable(GL_SCISSOR_TEST);
}

void SunShadow::Patch::Include(const Patch& other) {
  // An empty patch still has coordinates, such as 0, 0, which would stretch the union to the map's
  // corner.
  if (other.IsEmpty()) return;
  if (IsEmpty()) {
    *this = other;
    return;
  }
  min = glm::min(min, other.min);
  max = glm::max(max, other.max);
}

// Finds the texels that a box may touch, rounded outwards. On a map of 1024, clip coordinates from
// -0.25 to 0.25 give 384 to 640, and with the margin 382 to 642. A box well beyond an edge is
// clamped to the same value at both ends and so comes out empty.
SunShadow::Patch SunShadow::PatchUnder(const Bounds& world) const {
  constexpr int kMargin = 2;  // Texels, for the slope that the polygon offset adds.
  const Bounds onMap = world.Transformed(shown.worldToClip);
  const Vec2 low = (Vec2(onMap.min) * 0.5f + 0.5f) * static_cast<float>(size);
  const Vec2 high = (Vec2(onMap.max) * 0.5f + 0.5f) * static_cast<float>(size);
  return {glm::clamp(Int2(glm::floor(low)) - kMargin, 0, size), glm::clamp(Int2(glm::ceil(high)) + kMargin, 0, size)};
}

}  // namespace quillory::gl
