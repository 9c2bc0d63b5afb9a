/*
 * Throws in a detached thread; with no handler there std::terminate follows, which no try block
 * around SimulateThreadCrash can prevent.
 */
#include "services/debug/BackgroundThreadCrash.h"

#include <stdexcept>
#include <thread>

#include "engine/app/Log.h"

namespace quillory {

void BackgroundThreadCrash::SimulateThreadCrash() {
  std::thread([] {
    Log::Warning("⚠️ Crashing from a background thread.");
    throw std::runtime_error("Simulated background thread crash");
  }).detach();
}

}  // namespace quillory
