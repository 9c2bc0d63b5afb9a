#pragma once

#include <vector>

#include "art/people/Look.h"

/// The people of the prison.
namespace quillory::Cast {

Look BlockGuard();
Look LunchGuard();

// The inmates, by what they sell.
Look ToolSeller();
Look EnergySeller();
Look MaxEnergySeller();
Look BackpackSeller();
Look AgilitySeller();

Look Boss();
Look Chef();
Look Merchant();

std::vector<Look> Everybody();

}  // namespace quillory::Cast
