#pragma once

#include "art/tools/ToolModel.h"

namespace quillory::ToolModels {

// From the canteen and the broom cupboard.
ToolModel TinCup();
ToolModel Spoon();
ToolModel Ladle();
ToolModel Dustpan();

// Made for digging.
ToolModel Trowel();
ToolModel FoldingSpade();
ToolModel Shovel();
ToolModel Pickaxe();
ToolModel GoldenShovel();

// With a motor.
ToolModel PowerDrill();
ToolModel Jackhammer();

}  // namespace quillory::ToolModels
