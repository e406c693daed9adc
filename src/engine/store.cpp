#include "engine/store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>

#include "engine/files.h"
#include "engine/log.h"

namespace engine {
namespace {

using Values = std::map<std::string, std::string>;

// The file holds one `key=number` a line and then this line, which shows that it is whole.
constexpr std::string_view kLastLine = "end";
// A store is a few short lines. Of anything larger in its place, this much is read.
constexpr std::size_t kLongestFile = 4 << 10;
constexpr std::size_t kLongestKey = 64;

template <class Number>
std::optional<Number> parse(std::string_view text) {
  Number number{};
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
  if (error != std::errc{} || end != text.end()) return std::nullopt;
  return number;
}

template <class Number>
Number look_up(const Values& values, const std::string& key, Number otherwise) {
  const auto found = values.find(key);
  return found == values.end() ? otherwise : parse<Number>(found->second).value_or(otherwise);
}

// Without the blanks around it, and the carriage return of a line that was written with one.
std::string_view trimmed(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r";
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) + 1 - first);
}

// A name of printable letters, digits and signs, as the game gives its keys.
bool is_key(std::string_view text) {
  return !text.empty() && text.size() <= kLongestKey &&
         std::ranges::all_of(text, [](unsigned char letter) { return letter > ' ' && letter <= '~'; });
}

// One `key=number` line, or nothing for a line that isn't one.
std::optional<std::pair<std::string, std::string>> value_in(std::string_view line) {
  const std::size_t equals = line.find('=');
  if (equals == std::string_view::npos) return std::nullopt;
  const std::string_view key = trimmed(line.substr(0, equals)), value = trimmed(line.substr(equals + 1));
  if (!is_key(key) || !parse<double>(value)) return std::nullopt;
  return std::pair{std::string(key), std::string(value)};
}

// Keeps every whole value of a file that was damaged or cut short, or that `shortened` cut at its first
// kLongestFile bytes, and says once what it left out.
Values values_in(std::string_view text, bool shortened, const Path& file) {
  Values values;
  int without_value = 0;
  std::optional<std::string> cut_off;
  bool whole = false;
  while (!whole && !text.empty()) {
    const std::size_t end = text.find('\n');
    // A line that the end of the file cuts off may have lost digits.
    const bool cut = end == std::string_view::npos;
    const std::string_view line = trimmed(text.substr(0, end));
    text.remove_prefix(cut ? text.size() : end + 1);
    const auto value = value_in(line);
    if (line == kLastLine && !(cut && shortened)) {
      whole = true;
    } else if (!value) {
      ++without_value;
    } else if (cut) {
      cut_off = value->first;
    } else {
      values.insert_or_assign(value->first, value->second);
    }
  }
  if (whole && without_value == 0 && !cut_off) return values;
  std::vector<std::string> lost;
  if (without_value == 1) lost.emplace_back("a line that holds no value");
  if (without_value > 1) lost.push_back(std::to_string(without_value) + " lines that hold no value");
  if (cut_off) lost.push_back(*cut_off + ", which was cut off");
  if (!whole) {
    lost.push_back(shortened ? "all past its first " + std::to_string(kLongestFile >> 10) + " KiB"
                             : "its end");
  }
  std::string note = file.string() + " is damaged; kept " + std::to_string(values.size()) +
                     (values.size() == 1 ? " value, lost" : " values, lost");
  for (std::size_t i = 0; i < lost.size(); ++i) note += (i == 0 ? " " : ", ") + lost[i];
  warn(note);
  return values;
}

std::string what_is_there(mode_t kind) {
  if (S_ISDIR(kind)) return std::generic_category().message(EISDIR);
  if (S_ISFIFO(kind)) return "a pipe, not a file";
  if (S_ISSOCK(kind)) return "a socket, not a file";
  return "a device, not a file";
}

// Reads only a regular file, and no more of it than a store can be. A missing file reads as empty.
Values read_values(const Path& file) {
  if (file.empty()) return {};
  const auto refuse = [&](const std::string& why) {
    warn("cannot read " + file.string() + ": " + why);
    return Values();
  };
  // Without waiting, for a pipe in its place would wait for a writer forever.
  const Descriptor in(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (!in) return errno == ENOENT ? Values() : refuse(std::generic_category().message(errno));
  struct stat about {};
  if (::fstat(in.number(), &about) != 0) return refuse(std::generic_category().message(errno));
  if (!S_ISREG(about.st_mode)) return refuse(what_is_there(about.st_mode));
  // One byte more than is kept tells whether there was more.
  std::string text(kLongestFile + 1, '\0');
  std::size_t size = 0;
  while (size < text.size()) {
    const ssize_t read = ::read(in.number(), text.data() + size, text.size() - size);
    if (read < 0 && errno == EINTR) continue;
    if (read < 0) return refuse(std::generic_category().message(errno));
    if (read == 0) break;
    size += static_cast<std::size_t>(read);
  }
  text.resize(std::min(size, kLongestFile));
  return values_in(text, size > kLongestFile, file);
}

}  // namespace

Store::Store(Path file) : file_(std::move(file)), values_(read_values(file_)) {
  if (!file_.empty()) remove_stale_drafts(file_.has_parent_path() ? file_.parent_path() : Path("."));
}

bool Store::has(const std::string& key) const { return values_.contains(key); }

int Store::get_int(const std::string& key, int otherwise) const { return look_up(values_, key, otherwise); }

float Store::get_float(const std::string& key) const { return look_up(values_, key, 0.f); }

void Store::set_int(const std::string& key, int value) { values_[key] = std::to_string(value); }

void Store::set_float(const std::string& key, float value) {
  std::array<char, 32> text;
  values_[key] = std::string(text.data(), std::to_chars(text.begin(), text.end(), value).ptr);
}

void Store::flush() const {
  if (file_.empty()) return;
  std::string text;
  for (const auto& [key, value] : values_) text += key + '=' + value + '\n';
  text += kLastLine;
  text += '\n';
  if (const std::error_code error = replace_file(file_, text)) {
    warn("cannot write " + file_.string() + ": " + error.message());
  }
}

}  // namespace engine
