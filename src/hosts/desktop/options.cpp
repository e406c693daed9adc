/*
 * Reads the command line from left to right into Options, and stops with a UsageError at the first
 * word it can't use. An option that is repeated takes its last value.
 */
#include "hosts/desktop/options.h"

#include <charconv>
#include <string>

namespace tandoloop {
namespace {

constexpr int kLongestSide = 8192;

// Takes a whole number from 1 to `most` and nothing around it. from_chars() stops at the first
// sign it can't read, so `80%` ends early and is refused. A number too large for an int leaves
// `number` at 0, which the lower bound refuses.
std::optional<int> number_up_to(int most, std::string_view text) {
  int number = 0;
  const char* end = text.data() + text.size();
  if (std::from_chars(text.data(), end, number).ptr != end || number < 1 || number > most)
    return std::nullopt;
  return number;
}

engine::Size parse_size(const std::string& text) {
  // Splits at the first x, so in `6x8x9` the height is `8x9`, which is refused.
  if (const std::size_t cross = text.find('x'); cross != std::string::npos) {
    const std::optional<int> width = number_up_to(kLongestSide, text.substr(0, cross));
    const std::optional<int> height = number_up_to(kLongestSide, text.substr(cross + 1));
    if (width && height) return {static_cast<float>(*width), static_cast<float>(*height)};
  }
  throw UsageError("--size takes a size like 600x800, up to " + std::to_string(kLongestSide) +
                   " a side, not '" + text + "'");
}

int parse_banner(const std::string& text) {
  if (const std::optional<int> percent = number_up_to(100, text)) return *percent;
  throw UsageError("--banner takes a percentage from 1 to 100, not '" + text + "'");
}

}  // namespace

Options parse_options(std::span<const char* const> words) {
  Options options;
  for (auto word = words.begin(); word != words.end(); ++word) {
    const std::string option = *word;
    const auto value = [&] {
      // Moves the loop's own iterator on, so that the value isn't read as an option next.
      if (++word == words.end()) throw UsageError(option + " needs a value");
      return *word;
    };
    if (option == "--size") {
      options.size = parse_size(value());
    } else if (option == "--banner") {
      options.banner = parse_banner(value());
    } else if (option == "--verbose") {
      options.verbose = true;
    } else if (option == "--help") {
      options.help = true;
    } else {
      throw UsageError("unknown option '" + option + "' (try --help)");
    }
  }
  return options;
}

}  // namespace tandoloop
