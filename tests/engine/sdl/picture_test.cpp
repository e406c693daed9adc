/*
 * Checks what decoding a picture yields, over every file in the game's pictures folder: the
 * decoded part must fit the size read from the file, and the patches must cover what shows without
 * overlapping. A last test cuts two pictures short and draws them in a real scene, which must stay
 * black there and log one warning for each.
 */
#include "engine/sdl/picture.h"

#include "engine/files.h"
#include "support/headless_game.h"

namespace tandoloop::test {
namespace {

namespace fs = std::filesystem;

TEST(Pictures, EveryPictureOfTheGameDecodesWithinItsStatedSize) {
  for (const Path& file : fs::directory_iterator(assets_folder() / "pictures")) {
    SCOPED_TRACE(file);
    const sdl::Pixels pixels = sdl::decode_picture(file);
    const std::optional<Size> size = read_picture_size(file);
    ASSERT_TRUE(pixels.surface && size);
    EXPECT_LE(pixels.part.x + pixels.part.w, size->width);
    EXPECT_LE(pixels.part.y + pixels.part.h, size->height);
  }
}

// Filtering blends each pixel with its neighbours, so everything next to a pixel that shows must be drawn
// too.
TEST(Pictures, PatchesCoverAllThatFilteringReachesOnceAndOpaqueOnesAreOpaqueThroughout) {
  for (const Path& file : fs::directory_iterator(assets_folder() / "pictures")) {
    SCOPED_TRACE(file);
    const sdl::Pixels pixels = sdl::decode_picture(file);
    const SDL_Surface& surface = *pixels.surface;
    // The alpha is the top byte of a 32-bit pixel; the pitch is in bytes, hence the division by 4.
    const auto alpha = [&](int x, int y) {
      return static_cast<const Uint32*>(surface.pixels)[y * surface.pitch / 4 + x] >> 24;
    };
    // Counts for each pixel of the surface how many patches hold it.
    std::vector<int> cover(std::size_t(surface.w) * surface.h);
    for (const auto& [box, opaque] : pixels.patches) {
      // The box grows by a pixel on each side, as filtering at its edge reads that far, and is
      // held within the surface: x 0 and width 10 check columns 0 to 10. Patches not marked opaque
      // skip the loop.
      for (int y = std::max(box.y - 1, 0); opaque && y < std::min(box.y + box.h + 1, surface.h); ++y) {
        for (int x = std::max(box.x - 1, 0); x < std::min(box.x + box.w + 1, surface.w); ++x) {
          ASSERT_EQ(alpha(x, y), 255u) << x << ", " << y;
        }
      }
      for (int y = box.y; y < box.y + box.h; ++y) {
        for (int x = box.x; x < box.x + box.w; ++x) ++cover[y * surface.w + x];
      }
    }
    // A pixel in two patches would be drawn, and so blended, twice.
    ASSERT_LE(std::ranges::max(cover), 1);
    for (int y = 0; y < surface.h; ++y) {
      for (int x = 0; x < surface.w; ++x) {
        if (alpha(x, y) == 0) continue;
        // Looks at the pixel and its up to eight neighbours, fewer at the surface's edges.
        for (int near_y = std::max(y - 1, 0); near_y < std::min(y + 2, surface.h); ++near_y) {
          for (int near_x = std::max(x - 1, 0); near_x < std::min(x + 2, surface.w); ++near_x) {
            ASSERT_EQ(cover[near_y * surface.w + near_x], 1) << near_x << ", " << near_y;
          }
        }
      }
    }
  }
}

TEST(Pictures, OneThatBreaksOffCostsAWarningAndShowsNothing) {
  const ScratchFolder assets;
  // Works on a copy, since the files are cut short below.
  fs::copy(assets_folder(), assets.path(), fs::copy_options::recursive);
  HeadlessGame game({.assets = assets.path(), .real_renderer = true, .expects_warnings = true});
  auto scene = std::make_unique<Scene>();
  for (const char* name : {"Done_Button.png", "Surgery_Successfully_Done_ipad.jpg"}) {
    const Path file = assets.path() / "pictures" / name;
    fs::resize_file(file, file_size(file) / 2);
    add_sprite(*scene, name, {.at = kCentre});
  }
  game.open(std::move(scene));

  director().draw();
  ASSERT_TRUE(director().save_picture(*director().running_scene(), assets.path() / "shot.png"));
  const sdl::Pixels shot = sdl::decode_picture(assets.path() / "shot.png");
  // Row 512, column 384 of a shot 768 pixels wide: the middle, where both sprites were put. Opaque
  // black means that neither drew anything.
  EXPECT_EQ(static_cast<Uint32*>(shot.surface->pixels)[512 * 768 + 384], 0xff000000);
  EXPECT_THAT(game.warnings,
              testing::UnorderedElementsAre("cannot load picture Done_Button.png",
                                            "cannot load picture Surgery_Successfully_Done_ipad.jpg"));
}

}  // namespace
}  // namespace tandoloop::test
