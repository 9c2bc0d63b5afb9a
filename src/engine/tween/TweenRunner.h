#pragma once

#include <memory>
#include <vector>

namespace quillory {

class Object;

namespace detail {
class TweenState;
}

/// Keeps the running tweens and plays them in the order they were started, so the later of two on one value wins.
class TweenRunner {
 public:
  void Add(std::shared_ptr<detail::TweenState> tween) { tweens.push_back(std::move(tween)); }
  void KillOn(const Object& target);
  void Tick();

 private:
  std::vector<std::shared_ptr<detail::TweenState>> tweens;
};

}  // namespace quillory
