/*
 * Swaps in handlers that only set a flag, and puts the former ones back on destruction.
 */
#include "engine/app/QuitSignals.h"

#include <atomic>

namespace quillory {
namespace {

std::atomic<bool> isReceived = false;

}  // namespace

QuitSignals::QuitSignals() {
  // Forgets a signal noted for an earlier loop, which would end this one at once.
  isReceived = false;
  struct sigaction note = {};
  note.sa_handler = [](int) { isReceived = true; };
  // System calls that a signal interrupts are resumed where possible instead of failing.
  note.sa_flags = SA_RESTART;
  sigaction(SIGINT, &note, &formerInterrupt);
  sigaction(SIGTERM, &note, &formerTerminate);
}

QuitSignals::~QuitSignals() {
  sigaction(SIGINT, &formerInterrupt, nullptr);
  sigaction(SIGTERM, &formerTerminate, nullptr);
}

bool QuitSignals::Received() const { return isReceived; }

}  // namespace quillory
