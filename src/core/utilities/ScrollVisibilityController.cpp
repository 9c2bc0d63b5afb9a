/*
 * Gathers the list's children once at the start, then switches them on each scroll.
 */
#include "core/utilities/ScrollVisibilityController.h"

#include "engine/ui/ScrollView.h"

namespace quillory {

void ScrollVisibilityController::OnStart() {
  for (SceneObject* child : scrollRect->content.Children()) images.emplace_back(*child);
  scrollRect->onScroll.Subscribe(*this, [this](float position) { UpdateVisibility(position); });
  UpdateVisibility(scrollRect->NormalizedPosition());
}

void ScrollVisibilityController::UpdateVisibility(float position) const {
  constexpr size_t kGroup = 4;
  // At 0 or below, and from 0.75 up, the entries stay as they are.
  if (position <= 0 || position >= 0.75f) return;
  // Position 0.3 gives group 1, so entries 4 to 7 show and 8 onward hide.
  const size_t first = static_cast<size_t>(position / 0.25f) * kGroup;
  for (size_t i = first; i < images.size(); ++i) images[i]->SetActive(i < first + kGroup);
}

}  // namespace quillory
