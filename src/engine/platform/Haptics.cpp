/*
 * Plays short rumbles on the first haptic device SDL finds, and raises an event for each pulse,
 * even without a motor.
 */
#include "engine/platform/Haptics.h"

#include <SDL.h>

#include "engine/app/AppWide.h"

namespace quillory {

Haptics& Haptics::Current() { return Service<Haptics>(); }

void Haptics::Open() {
  if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return;
  SDL_Haptic* device = SDL_NumHaptics() > 0 ? SDL_HapticOpen(0) : nullptr;
  // Also runs when no device was opened, so the subsystem is shut down on every path after its
  // start.
  motor.reset(device, [](SDL_Haptic* opened) {
    if (opened) SDL_HapticClose(opened);
    SDL_QuitSubSystem(SDL_INIT_HAPTIC);
  });
  if (!device || SDL_HapticRumbleInit(device) != 0) motor.reset();
}

void Haptics::Pulse(Impact impact) {
  onPulse.Raise(impact);
  if (!motor) return;
  const bool isLight = impact == Impact::Light;
  SDL_HapticRumblePlay(static_cast<SDL_Haptic*>(motor.get()), isLight ? 0.35f : 0.7f, isLight ? 15 : 35);
}

}  // namespace quillory
