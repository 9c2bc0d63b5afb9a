/*
 * Declares the builder that returns a fully wired stats board.
 */
#pragma once

#include "prison/outcome/StatsUICanvas.h"

namespace quillory {

StatsUICanvas& BuildStatsPanel(SceneObject& parent);

}  // namespace quillory
