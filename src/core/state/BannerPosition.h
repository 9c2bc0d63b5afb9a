#pragma once

namespace quillory {

/// Where on the screen the banner ad lies.
enum class BannerPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

}  // namespace quillory
