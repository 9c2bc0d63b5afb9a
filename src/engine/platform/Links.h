#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace quillory {

/// Hands a checked link to whatever shows it; false when it cannot.
using LinkOpener = std::function<bool(const std::string& link)>;

/// Opens an http, https or mailto link. False, with a line in the log, for any other link or when nothing can open it.
bool OpenLink(std::string_view link);

/// The opener of a real run: starts the desktop's browser or mail program and does not wait for it.
bool OpenLinkOnDesktop(const std::string& link);

}  // namespace quillory
