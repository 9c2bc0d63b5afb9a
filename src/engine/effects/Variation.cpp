/*
 * Seeds each new stream with the next number of a shared counter.
 */
#include "engine/effects/Variation.h"

#include "engine/app/AppWide.h"

namespace quillory {
namespace {

AppWide<uint64_t> lastSeed{0};

}  // namespace

RandomStream NewEffectStream() { return RandomStream(++lastSeed); }

}  // namespace quillory
