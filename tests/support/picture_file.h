#pragma once

#include <SDL_stdinc.h>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/design.h"

namespace tandoloop::test {

// The pixels of one of the game's pictures, as its file has them.
class PictureFile {
 public:
  using Pixel = std::array<Uint8, 4>;  // red, green, blue, opacity

  // Read once, and kept for the rest of the run.
  static const PictureFile& of(const std::string& picture);

  // A pixel counted from the top left corner; clear outside the picture.
  Pixel at(int x, int y) const;
  bool solid(Point pixel, Uint8 opacity = 128) const;
  // The middle of the pixels whose colour passes the test, or nothing if none does.
  std::optional<Point> middle_of(const std::function<bool(const Pixel&)>& wanted) const;

 private:
  explicit PictureFile(const std::string& picture);

  int width_ = 0;
  int height_ = 0;
  std::vector<Pixel> pixels_;
};

}  // namespace tandoloop::test
