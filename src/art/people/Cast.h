#pragma once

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

}  // namespace quillory::Cast
