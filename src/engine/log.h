#pragma once

#include <functional>
#include <string>

namespace engine {

struct LogLine {
  enum class Level { kDebug, kWarning };

  Level level = Level::kDebug;
  // Empty for most lines.
  std::string tag;
  std::string text;
};

// Says where the log goes. Without a sink it goes nowhere. Any thread may write to the log, and the sink
// hears one line at a time.
void set_log_sink(std::function<void(const LogLine&)> sink);

// Writes a debug line, formatted as by printf.
[[gnu::format(printf, 1, 2)]] void log_debug(const char* format, ...);

// Writes a debug line under a tag.
void log_tagged(const std::string& tag, const std::string& text);

// Tells the user of a problem that the game lives with. A sink hears the same warning only once.
void warn(const std::string& text);

}  // namespace engine
