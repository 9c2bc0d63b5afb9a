/*
 * Collects the scene's navigation agents at the start and checks the active ones after each frame.
 * Watch compares an agent's position with the one before to find walls passed through, and runs
 * two clocks, for sitting without a seat and for getting nowhere. Note turns a person's first
 * fault into a line in `faults` and ignores the later ones.
 */
#include "support/PeopleWatch.h"

#include <fmt/format.h>

#include "core/registry/ReferenceManager.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Scene.h"
#include "prison/clock/DayManager.h"
#include "scenes/gameplay/Layers.h"

namespace quillory {
namespace {

constexpr float kChest = 1.1f;     ///< Metres above the feet where a passage through something is looked for.
constexpr float kTeleport = 0.6f;  ///< A longer step in one frame is a placement, not a walk.
constexpr float kProgress = 0.3f;  ///< Metres that count as getting somewhere.
constexpr float kSeatHeight = 0.45f;
constexpr float kSeatSlack = 0.1f;

LayerMask Solid() { return LayerMask({Layers::kDefault, Layers::kDoors, Layers::kFurnishings, Layers::kFurniture}); }

bool IsSitting(const NavigationAgent& agent) {
  const auto* animator = agent.object.FindInChildren<Animator>();
  return animator && animator->object.IsActive() && animator->StateName().find("Sit") != std::string::npos;
}

bool HasSeat(Vec3 feet) {
  // The ray starts 0.75 m above the feet and runs 0.4 m down, so it finds seats between 0.35 and
  // 0.75 m high.
  const Ray down{feet + Vec3(0, kSeatHeight + 0.3f, 0), {0, -1, 0}};
  const auto seat = Physics::CastRay(down, 0.3f + kSeatSlack, Solid(), Triggers::Ignore);
  return seat && seat->point.y >= feet.y + kSeatHeight - kSeatSlack;
}

std::string Where(Vec3 point) { return fmt::format("({:.2f}, {:.2f}, {:.2f})", point.x, point.y, point.z); }

}  // namespace

void PeopleWatch::OnStart() {
  for (const SceneObject* root : Scene::Current().Roots()) {
    for (NavigationAgent* agent : root->FindAllInChildren<NavigationAgent>()) {
      const Vec3 feet = agent->transform.Position();
      // Both positions start at the feet, so the first frame measures only what was walked since.
      walkers.push_back({*agent, feet, feet});
    }
  }
}

void PeopleWatch::OnLateFrame() {
  for (Walker& walker : walkers) {
    if (!walker.agent) continue;
    if (walker.agent->object.IsActive()) {
      Watch(walker);
    } else {
      // Keeping up with a hidden agent means that its return is not taken for a step, and that
      // time spent hidden does not count as being stuck.
      walker.last = walker.since = walker.agent->transform.Position();  // Whoever comes back is put there.
      walker.stillFor = 0;
    }
  }
}

void PeopleWatch::Watch(Walker& walker) {
  const NavigationAgent& agent = *walker.agent;
  const Vec3 feet = agent.transform.Position();
  const Vec3 step = feet - walker.last;
  const float length = Length(step);
  // The lower bound also keeps the division below away from zero. A step of 0.6 m or more is not
  // looked at.
  if (length > 1e-4f && length < kTeleport) {
    const Ray ray{walker.last + Vec3(0, kChest, 0), step / length};
    if (const auto hit = Physics::CastRay(ray, length, Solid(), Triggers::Ignore)) {
      Note(walker, fmt::format("passed through {} at {}", hit->object->Path(), Where(hit->point)));
    }
  }
  // Moved on only after the ray, which needs the old position as its start.
  walker.last = feet;

  // One frame on a seat or out of the sitting pose puts the clock back to 0, so the second has to
  // be unbroken.
  walker.onAirFor = IsSitting(agent) && !HasSeat(feet) ? walker.onAirFor + Time::Delta() : 0;
  if (walker.onAirFor > kSettlingSeconds) Note(walker, "sits on nothing at " + Where(feet));

  const bool hasWayToGo = !agent.isStopped && agent.IsEnabled() && !agent.HasReachedEnd();
  // Progress is the distance from `since`, not the path walked: someone pacing to and fro within
  // 0.3 m for over 10 seconds is stuck. Having nowhere to go resets the clock as well.
  if (!hasWayToGo || Distance(feet, walker.since) > kProgress) {
    walker.since = feet;
    walker.stillFor = 0;
    return;
  }
  walker.stillFor += Time::Delta();
  if (walker.stillFor > kStuckSeconds) Note(walker, "is stuck at " + Where(feet));
}

void PeopleWatch::Note(Walker& walker, const std::string& fault) {
  if (walker.isFaulty) return;
  walker.isFaulty = true;
  const Ref<ReferenceManager> game = ReferenceManager::Instance;
  // The hour is left out in scenes that have no ReferenceManager.
  const std::string when = game ? fmt::format(" at hour {:.2f}", game->DayManager->timeOfDay) : "";
  faults.push_back(walker.agent->object.Path() + " " + fault + when);
}

}  // namespace quillory
