#pragma once

#include "engine/scene/Component.h"

namespace quillory {

/// Tries out the crash reporting of a thread other than the main one.
class BackgroundThreadCrash : public Component {
 public:
  /// Starts the app's only other thread, which throws and so ends the process as a crash does.
  static void SimulateThreadCrash();
};

}  // namespace quillory
