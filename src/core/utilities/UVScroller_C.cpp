/*
 * Derives the texture offset from the current time, so no per-frame rounding builds up.
 */
#include "core/utilities/UVScroller_C.h"

#include "engine/render/MeshRenderer.h"

namespace quillory {

void UVScroller_C::OnFrame() {
  object.Get<MeshRenderer>().OwnMaterial().textureOffset = Vec2(MainoffsetX, MainoffsetY) * Time::Now() * scrollSpeed;
}

}  // namespace quillory
