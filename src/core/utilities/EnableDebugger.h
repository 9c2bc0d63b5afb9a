#pragma once

#include "engine/app/Log.h"
#include "engine/scene/Component.h"

namespace quillory {

/// Put it on an object to see in the log when that is shown and hidden.
class EnableDebugger : public Component {
 private:
  void OnEnable() override { Log::Error("I have been Enabled"); }
  void OnDisable() override { Log::Error("I have been Disabled"); }
};

}  // namespace quillory
