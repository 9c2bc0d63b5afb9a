/*
 * Sends each line to the listener if one is set, and otherwise to a coloured terminal logger on
 * the standard error, which is made when the first line needs it.
 */
#include "engine/app/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <array>

namespace quillory::Log {
namespace {

Listener& CurrentListener() {
  static Listener listener;
  return listener;
}

spdlog::logger MakeTerminal() {
  spdlog::logger terminal("quillory", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
  terminal.set_pattern("%T %^%l%$: %v");
  return terminal;
}

}  // namespace

void Write(Level level, std::string_view line) {
  if (CurrentListener()) return CurrentListener()(level, line);
  static spdlog::logger terminal = MakeTerminal();
  // Indexed by Level, so the order must match that enum: Fault is 3 and becomes critical.
  constexpr std::array kLevels{spdlog::level::info, spdlog::level::warn, spdlog::level::err, spdlog::level::critical};
  terminal.log(kLevels[static_cast<size_t>(level)], spdlog::string_view_t(line.data(), line.size()));
}

void Redirect(Listener listener) { CurrentListener() = std::move(listener); }

}  // namespace quillory::Log
