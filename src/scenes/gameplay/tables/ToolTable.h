#pragma once

#include <span>

#include "art/tools/ToolModel.h"

namespace quillory {

/// The tuning of one tier; `DigTools` explains the numbers.
struct ToolRow {
  const char* name;
  ToolModel (*model)();
  int diggingPower;
  float radius;
  int maxDistPileSize;
  int maxDig;
};

/// From the first tool to the best.
std::span<const ToolRow> ToolTable();

}  // namespace quillory
