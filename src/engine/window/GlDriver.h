#pragma once

#include <stdexcept>
#include <string_view>

namespace quillory {

/// What the default framebuffer has, with a window or without.
inline constexpr int kDepthBits = 24;
inline constexpr int kStencilBits = 8;

/// Call before making a context. A software driver takes and frees megabytes in every frame, and draws three times as
/// fast when the allocator keeps them.
void PrepareForGlDriver();

/// What to tell a player whose machine gives no context.
std::runtime_error NoGlError(std::string_view cause);

}  // namespace quillory
