/*
 * Logs the app's pauses and its quitting, and can end the process without either.
 */
#include "services/debug/SimulateCrashExit.h"

#include <cstdlib>

#include "engine/app/App.h"
#include "engine/app/Log.h"

namespace quillory {

void SimulateCrashExit::SimulateCrashExitBehaviour() const {
  Log::Warning("Simulating a sudden exit: the app ends without its pause callback, and saves nothing more.");
  // Runs no destructors and no atexit handlers, so OnDestroy below logs nothing.
  std::_Exit(EXIT_FAILURE);
}

void SimulateCrashExit::OnPause(bool paused) { Log::Info("Application paused: {}", paused ? "True" : "False"); }

void SimulateCrashExit::OnDestroy() {
  // The object can also be destroyed while the app runs on.
  if (App::Current().IsQuitting()) Log::Info("Application is quitting.");
}

}  // namespace quillory
