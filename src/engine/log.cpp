#include "engine/log.h"

#include <array>
#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <set>

namespace engine {
namespace {

// Sounds are decoded on a thread of their own, which warns of those that can't be, so a line goes to the
// sink whole, one at a time.
std::recursive_mutex sink_mutex;
std::function<void(const LogLine&)> current_sink;
std::set<std::string> given_warnings;

}  // namespace

void set_log_sink(std::function<void(const LogLine&)> sink) {
  const std::lock_guard lock(sink_mutex);
  current_sink = std::move(sink);
  given_warnings.clear();
}

void log_debug(const char* format, ...) {
  std::array<char, 512> text;
  va_list arguments;
  va_start(arguments, format);
  std::vsnprintf(text.data(), text.size(), format, arguments);
  va_end(arguments);
  log_tagged({}, text.data());
}

void log_tagged(const std::string& tag, const std::string& text) {
  const std::lock_guard lock(sink_mutex);
  if (current_sink) current_sink({LogLine::Level::kDebug, tag, text});
}

void warn(const std::string& text) {
  const std::lock_guard lock(sink_mutex);
  if (current_sink && given_warnings.insert(text).second) current_sink({LogLine::Level::kWarning, {}, text});
}

}  // namespace engine
