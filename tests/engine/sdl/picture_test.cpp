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

TEST(Pictures, OneThatBreaksOffCostsAWarningAndShowsNothing) {
  const ScratchFolder assets;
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
  EXPECT_EQ(static_cast<Uint32*>(shot.surface->pixels)[512 * 768 + 384], 0xff000000);
  EXPECT_THAT(game.warnings, testing::ElementsAre("cannot load picture Done_Button.png",
                                                  "cannot load picture Surgery_Successfully_Done_ipad.jpg"));
}

}  // namespace
}  // namespace tandoloop::test
