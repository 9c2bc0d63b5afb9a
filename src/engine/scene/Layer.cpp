/*
 * Keeps one process-wide list of layer names in which a name's position is its number, and nothing
 * is ever taken out.
 */
#include "engine/scene/Layer.h"

#include <algorithm>
#include <deque>
#include <stdexcept>

namespace quillory {
namespace {

std::deque<std::string>& Names() {
  // A deque keeps references to its elements valid when names are appended, which Name() relies
  // on.
  static std::deque<std::string> names{"Default"};
  return names;
}

}  // namespace

Layer::Layer(std::string_view name) {
  auto& names = Names();
  index = static_cast<int>(std::ranges::find(names, name) - names.begin());
  if (index == kCount) throw std::length_error("no room for the layer " + std::string(name));
  // With only "Default" listed, a new name gets index 1, equal to the size, and is appended there.
  if (index == std::ssize(names)) names.emplace_back(name);
}

std::optional<Layer> Layer::Find(std::string_view name) {
  if (std::ranges::find(Names(), name) == Names().end()) return std::nullopt;
  return Layer(name);
}

const std::string& Layer::Name() const { return Names()[index]; }

}  // namespace quillory
