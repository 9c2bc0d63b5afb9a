#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace quillory {

/// A mono sound that is only synthesised when it is first heard, so a game without speakers never pays for it.
struct AudioClip {
  static constexpr int kSampleRate = 32000;

  std::string name;
  std::function<std::vector<float>()> synthesise;  ///< Samples from -1 to 1; may run on another thread.
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace quillory
