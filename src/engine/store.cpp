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
Number look_up(const Values& values, const std::string& key) {
  const auto found = values.find(key);
  return found == values.end() ? 0 : parse<Number>(found->second).value_or(0);
}

Values read_values(const Path& file) {
  Values values;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) {
    if (line == kLastLine) return values;
    const std::size_t equals = line.find('=');
    if (equals == std::string::npos || !parse<double>(line.substr(equals + 1))) break;
    values[line.substr(0, equals)] = line.substr(equals + 1);
  }
  return {};
}

}  // namespace

Store::Store(Path file) : file_(std::move(file)), values_(read_values(file_)) {}

int Store::get_int(const std::string& key) const { return look_up<int>(values_, key); }

float Store::get_float(const std::string& key) const { return look_up<float>(values_, key); }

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
