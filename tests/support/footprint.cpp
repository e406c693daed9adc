/*
 * Turns a drawn quad or a disc into a list of the screen pixels it covers, so that coverage and
 * overlap can be counted. A quad is worked backwards: the middle of each screen pixel near it goes
 * through the inverse of the quad's transform to a pixel of the picture, whose opacity comes from
 * a cache. Both makers go row by row and column by column, which leaves the list rising and
 * without duplicates. The union and the count of shared pixels depend on that order.
 */
#include "support/footprint.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <memory>

#include "support/assets_folder.h"

namespace tandoloop::test {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// The opacity of each pixel of a picture file, row by row from the top.
struct Alpha {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> values;

  int at(int x, int y) const {
    return 0 <= x && x < width && 0 <= y && y < height ? values[y * width + x] : 0;
  }
};

const Alpha& alpha_of(const std::string& picture) {
  // Entries of a std::map stay where they are when others are added, so the references handed out
  // remain valid.
  static std::map<std::string, Alpha> known;
  const auto [entry, is_new] = known.try_emplace(picture);
  if (!is_new) return entry->second;
  const Surface file(IMG_Load((assets_folder() / "pictures" / picture).c_str()), SDL_FreeSurface);
  const Surface rgba(file ? SDL_ConvertSurfaceFormat(file.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                     SDL_FreeSurface);
  Alpha& alpha = entry->second;
  // A picture that cannot be read stays in the cache with no size, so it is transparent everywhere
  // and is not tried again.
  if (!rgba) return alpha;
  alpha = {rgba->w, rgba->h, std::vector<std::uint8_t>(rgba->w * rgba->h)};
  for (int y = 0; y < rgba->h; ++y) {
    // Rows of a surface may be padded, so the step is the pitch and not four times the width.
    const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
    for (int x = 0; x < rgba->w; ++x) alpha.values[y * rgba->w + x] = row[x * 4 + 3];
  }
  return alpha;
}

}  // namespace

Footprint Footprint::of(const Quad& quad, int least) {
  Footprint footprint;
  if (!quad.texture) return footprint;
  const Alpha& alpha = alpha_of(quad.texture->name());
  // Corners run anticlockwise from the lower left. Three of them fix the transform from the unit
  // square to the screen.
  const auto [lower_left, lower_right, upper_right, upper_left] = quad.corners;
  const Transform unit_to_window{lower_right - lower_left, upper_left - lower_left, lower_left};
  // These starting values also keep the box on the screen: for a quad wholly to the right, left
  // stays at kColumns and the loop finds no column.
  float left = kColumns, right = 0, bottom = kRows, top = 0;
  for (const Point corner : quad.corners) {
    left = std::min(left, corner.x), right = std::max(right, corner.x);
    bottom = std::min(bottom, corner.y), top = std::max(top, corner.y);
  }
  const Rect& window = quad.window;
  for (int y = std::max(0, static_cast<int>(bottom)); y < std::min(kRows, static_cast<int>(top) + 1); ++y) {
    for (int x = std::max(0, static_cast<int>(left)); x < std::min(kColumns, static_cast<int>(right) + 1);
         ++x) {
      const std::optional<Point> unit = unit_to_window.invert({x + 0.5f, y + 0.5f});
      // The open end differs between the axes because rows count downwards: with y above 0, 1 - y
      // stays below 1 as x does, and neither runs past the window.
      if (!unit || unit->x < 0 || unit->x >= 1 || unit->y <= 0 || unit->y > 1) continue;
      const int column = static_cast<int>(std::floor(window.x + unit->x * window.width));
      const int row = static_cast<int>(std::floor(window.y + (1 - unit->y) * window.height));
      // Both opacities go up to 255, so the limit is multiplied instead of the product being
      // divided. By default it is 128 * 255 = 32640: a pixel of 200 passes in a full quad with
      // 51000, but not at a quad opacity of 128 with 25600.
      if (alpha.at(column, row) * quad.opacity >= least * 255) footprint.pixels_.push_back(y * kColumns + x);
    }
  }
  return footprint;
}

Footprint Footprint::disc(Point centre, float radius) {
  Footprint footprint;
  const auto from = [](float low) { return std::max(0, static_cast<int>(std::floor(low))); };
  const int rows_end = std::min(kRows, static_cast<int>(centre.y + radius) + 1);
  const int columns_end = std::min(kColumns, static_cast<int>(centre.x + radius) + 1);
  for (int y = from(centre.y - radius); y < rows_end; ++y) {
    for (int x = from(centre.x - radius); x < columns_end; ++x) {
      // Around (10, 10) with a radius of 1, the middles at 9.5 and 10.5 are 0.71 away, which gives
      // four pixels.
      if (std::hypot(x + 0.5f - centre.x, y + 0.5f - centre.y) <= radius)
        footprint.pixels_.push_back(y * kColumns + x);
    }
  }
  return footprint;
}

void Footprint::add(const Footprint& other) {
  std::vector<int> both;
  std::ranges::set_union(pixels_, other.pixels_, std::back_inserter(both));
  pixels_ = std::move(both);
}

long Footprint::shared_with(const Footprint& other) const {
  long shared = 0;
  // Walks both rising lists at once and always moves the one that is behind. For {1, 3, 5} and {3,
  // 5, 9} it counts 2.
  for (auto one = pixels_.begin(), two = other.pixels_.begin();
       one != pixels_.end() && two != other.pixels_.end();) {
    if (*one < *two) {
      ++one;
    } else if (*two < *one) {
      ++two;
    } else {
      ++shared, ++one, ++two;
    }
  }
  return shared;
}

}  // namespace tandoloop::test
