#pragma once

#include <string>

namespace quillory {

class PlayTest;

/// Expects the live view to be bright by day and readable by night, and takes `room`-day-`view` and its night's twin.
void ExpectWellLit(PlayTest& test, const std::string& room, const std::string& view);

}  // namespace quillory
