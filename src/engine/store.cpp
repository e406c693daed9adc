#include "engine/store.h"

#include <array>
#include <charconv>
#include <fstream>

#include "engine/files.h"
#include "engine/log.h"

namespace engine {
namespace {

using Values = std::map<std::string, std::string>;

// The file holds one `key=number` a line and then this line, which shows that it is whole.
constexpr std::string_view kLastLine = "end";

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

// One `key=number` line, or nothing for a line that isn't one.
std::optional<std::pair<std::string, std::string>> value_in(const std::string& line) {
  const std::size_t equals = line.find('=');
  if (equals == 0 || equals == std::string::npos || !parse<double>(line.substr(equals + 1)))
    return std::nullopt;
  return std::pair{line.substr(0, equals), line.substr(equals + 1)};
}

// Keeps every whole value of a file that was damaged or cut short, and says once what it left out.
Values read_values(const Path& file) {
  Values values;
  std::ifstream in(file);
  if (!in) return values;
  std::vector<std::string> left_out;
  bool whole = false;
  for (std::string line; !whole && std::getline(in, line);) {
    // A line that the end of the file cuts off may have lost digits.
    const bool cut_off = in.eof();
    const auto value = value_in(line);
    if (line == kLastLine) {
      whole = true;
    } else if (!value) {
      left_out.push_back("a line that holds no value");
    } else if (cut_off) {
      left_out.push_back(value->first + ", which was cut off");
    } else {
      values[value->first] = value->second;
    }
  }
  if (whole && left_out.empty()) return values;
  if (!whole) left_out.push_back("its end");
  std::string note = file.string() + " is damaged; kept " + std::to_string(values.size()) + " values, lost";
  for (std::size_t i = 0; i < left_out.size(); ++i) note += (i == 0 ? " " : ", ") + left_out[i];
  warn(note);
  return values;
}

}  // namespace

Store::Store(Path file) : file_(std::move(file)), values_(read_values(file_)) {}

int Store::get_int(const std::string& key, int otherwise) const { return look_up(values_, key, otherwise); }

float Store::get_float(const std::string& key) const { return look_up(values_, key, 0.f); }

void Store::set_int(const std::string& key, int value) { values_[key] = std::to_string(value); }

void Store::set_float(const std::string& key, float value) {
  std::array<char, 32> text;
  values_[key] = std::string(text.data(), std::to_chars(text.begin(), text.end(), value).ptr);
}

void Store::flush() const {
  const bool written = replace_file(file_, [this](const Path& draft) {
    std::ofstream out(draft);
    for (const auto& [key, value] : values_) out << key << '=' << value << '\n';
    out << kLastLine << '\n';
    out.close();
    return out.good();
  });
  if (!written) warn("cannot write " + file_.string());
}

}  // namespace engine
