/*
 * Loads pictures from the assets as RGBA pixels, keeps each one until the process ends, and
 * answers questions about single pixels or about the middle of those that fit a condition.
 * Coordinates count from the top left corner.
 */
#include "support/picture_file.h"

#include <SDL_image.h>

#include <map>
#include <memory>
#include <stdexcept>

#include "support/assets_folder.h"

namespace tandoloop::test {

const PictureFile& PictureFile::of(const std::string& picture) {
  static std::map<std::string, PictureFile> known;
  auto found = known.find(picture);
  if (found == known.end()) found = known.emplace(picture, PictureFile(picture)).first;
  return found->second;
}

PictureFile::PictureFile(const std::string& picture) {
  using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
  const Surface file(IMG_Load((assets_folder() / "pictures" / picture).c_str()), SDL_FreeSurface);
  // A picture that cannot be loaded keeps a size of 0 by 0 and is cached like that, so each pixel
  // asked of it is transparent.
  if (!file) return;
  const Surface rgba(SDL_ConvertSurfaceFormat(file.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
  if (!rgba) return;
  width_ = rgba->w;
  height_ = rgba->h;
  pixels_.resize(static_cast<std::size_t>(width_) * height_);
  for (int y = 0; y < height_; ++y) {
    const auto* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
    for (int x = 0; x < width_; ++x) std::copy_n(row + x * 4, 4, pixels_[y * width_ + x].begin());
  }
}

PictureFile::Pixel PictureFile::at(int x, int y) const {
  return 0 <= x && x < width_ && 0 <= y && y < height_ ? pixels_[y * width_ + x] : Pixel{};
}

bool PictureFile::solid(Point pixel, Uint8 opacity) const {
  // Fractions are cut off, so (12.9, 3.2) asks for pixel (12, 3). An opacity equal to the limit is
  // not solid.
  return at(static_cast<int>(pixel.x), static_cast<int>(pixel.y))[3] > opacity;
}

std::optional<Point> PictureFile::middle_of(const std::function<bool(const Pixel&)>& wanted) const {
  Point sum;
  int count = 0;
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      if (!wanted(pixels_[y * width_ + x])) continue;
      // Adds the middles of the pixels, so a single match at (4, 7) gives (4.5, 7.5).
      sum = sum + Point{x + 0.5f, y + 0.5f};
      ++count;
    }
  }
  // With no match there is no middle, and the division below would be by zero.
  if (count == 0) return std::nullopt;
  return sum * (1.0f / count);
}

}  // namespace tandoloop::test
