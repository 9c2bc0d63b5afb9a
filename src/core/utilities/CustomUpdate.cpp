/*
 * Raises one event every frame and two slower ones from accumulated time.
 */
#include "core/utilities/CustomUpdate.h"

namespace quillory {
namespace {

void Tick(const Event<float>& event, float& elapsed, float interval) {
  elapsed += Time::Delta();
  // Hands over the whole sum: at interval 0.1, a sum of 0.13 raises one event with 0.13.
  if (elapsed >= interval) event.Raise(std::exchange(elapsed, 0));
}

}  // namespace

void CustomUpdate::OnFrame() {
  OnUpdate.Raise(Time::Delta());
  Tick(OnTenHz, sinceTenHz, 0.1f);
  Tick(OnOneHz, sinceOneHz, 1);
}

}  // namespace quillory
