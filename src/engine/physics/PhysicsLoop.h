#pragma once

/// What the app's frame asks of physics.
namespace quillory::PhysicsLoop {

/// Puts the bodies' transforms where the last step left them, for the step callbacks to read.
void BeginStep();
/// Moves the bodies, then tells the trigger and collision listeners.
void Simulate();
/// Puts the bodies' transforms between the last two steps, for the rest of the frame.
void Interpolate();

}  // namespace quillory::PhysicsLoop
