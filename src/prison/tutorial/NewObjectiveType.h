#pragma once

#include <string>

#include "core/state/Objectives.h"
#include "engine/scene/Event.h"

namespace quillory {

/// One link of the objective chain.
struct NewObjectiveType {
  std::string objectiveStr;
  Objectives theObjectives = Objectives::None;
  /// A count for items and the table, a level for upgrades, metres for height; other kinds ignore it.
  float target = 0;
  Event<> OnObjectiveStart;  ///< Raised whenever it becomes the current objective, at every start too.
};

}  // namespace quillory
