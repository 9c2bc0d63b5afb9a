#pragma once

#include <fmt/format.h>

#include <functional>
#include <string_view>

namespace quillory::Log {

enum class Level {
  Info,
  Warning,
  Error,  ///< Something outside the program went wrong, or a component's debug switch is on.
  Fault,  ///< The program itself is wrong. The game plays on; a test fails.
};

using Listener = std::function<void(Level, std::string_view)>;

void Write(Level level, std::string_view line);
/// Sends lines to `listener` instead of the terminal; an empty one gives them back.
void Redirect(Listener listener);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Fault(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Fault, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace quillory::Log
