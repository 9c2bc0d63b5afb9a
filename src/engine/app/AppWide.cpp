/*
 * Keeps the callbacks behind AppWide and Service: resets stay for the whole process and run for
 * every app, while ends run once.
 */
#include "engine/app/AppWide.h"

#include <vector>

namespace quillory::detail {
namespace {

struct Registry {
  std::vector<std::function<void()>> resets;
  std::vector<std::function<void()>> ends;
};

Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

}  // namespace

void ResetWithEveryApp(std::function<void()> reset) { TheRegistry().resets.push_back(std::move(reset)); }

void EndWithThisApp(std::function<void()> end) { TheRegistry().ends.push_back(std::move(end)); }

void EndAppWideState() {
  auto& [resets, ends] = TheRegistry();
  for (const auto& reset : resets) reset();
  while (!ends.empty()) {
    // Taken off the list before the call, because an ending service may make another, which adds
    // to the list and is then ended by this same loop.
    const auto end = std::move(ends.back());
    ends.pop_back();
    end();
  }
}

}  // namespace quillory::detail
