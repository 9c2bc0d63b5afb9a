#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/app/AppWide.h"
#include "engine/scene/Component.h"

namespace quillory {

/// Tells the player, in a toast, which parts of the save could not be read and were set aside. Each file is told
/// once a run, however often the scene is built.
class SetAsideNotice : public Component {
 public:
  /// "Your tunnel could not be read and was set aside", for one file or several.
  static std::string MessageFor(const std::vector<std::filesystem::path>& files);

 private:
  void OnFrame() override;

  static inline AppWide<size_t> told{0};
};

}  // namespace quillory
