/*
 * Passes each call on to the one PhysicsWorld; fraction 1 shows the pose after the last step.
 */
#include "engine/physics/PhysicsLoop.h"

#include "engine/physics/detail/PhysicsWorld.h"

namespace quillory::PhysicsLoop {

void BeginStep() { Service<PhysicsWorld>().ShowBodies(1); }

void Simulate() { Service<PhysicsWorld>().Step(); }

void Interpolate() { Service<PhysicsWorld>().ShowBodies(Time::StepFraction()); }

}  // namespace quillory::PhysicsLoop
