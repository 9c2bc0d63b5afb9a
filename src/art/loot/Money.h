#pragma once

#include "art/kit/Shape.h"

// The finds that are cash.
namespace quillory::Finds {

Shape Coin();
Shape CoinStack();
Shape Banknotes();
Shape Purse();

}  // namespace quillory::Finds
