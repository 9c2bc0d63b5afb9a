#include "engine/animation/Animated.h"

namespace quillory {

void Animated::OnEvent(std::string name, const Object& owner, std::function<void()> handler) {
  OnClipEvent.Subscribe(owner, [name = std::move(name), handler = std::move(handler)](std::string_view raised) {
    if (raised == name) handler();
  });
}

void Animated::OnEnable() {
  if (!std::exchange(isListed, true)) Service<AnimationLoop>().all.emplace_back(this);
}

void Animated::Animate() {
  Advance(useUnscaledTime ? Time::UnscaledDelta() : Time::Delta());
  for (const std::string& name : dueEvents) OnClipEvent.Raise(name);
  dueEvents.clear();
}

void AnimationLoop::Tick() {
  // By index: what a clip or an event shows joins the list, and is posed before it is first drawn.
  for (size_t i = 0; i < all.size(); ++i) {
    Animated* animated = all[i].Get();
    if (animated && animated->IsRunning()) Guarded(*animated, [animated] { animated->Animate(); });
  }
  std::erase(all, nullptr);
}

}  // namespace quillory
