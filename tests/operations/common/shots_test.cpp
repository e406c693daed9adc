#include "app/banner_room.h"
#include "engine/engine.h"
#include "engine/sdl/picture.h"
#include "support/walkthrough.h"

namespace tandoloop::test {
namespace {

// The blocks of 32 by 32 pixels that are black all over: a screen of the game shows none.
int black_blocks(const sdl::Pixels& shot) {
  const SDL_Surface& surface = *shot.surface;
  const auto black = [&](int x, int y) {
    const auto* row = static_cast<const Uint32*>(surface.pixels) + y * surface.pitch / 4;
    return (row[x] & 0xffffff) == 0;
  };
  int blocks = 0;
  for (int top = 0; top + 32 <= surface.h; top += 32) {
    for (int left = 0; left + 32 <= surface.w; left += 32) {
      bool all = true;
      for (int y = top; y < top + 32 && all; ++y) {
        for (int x = left; x < left + 32 && all; ++x) all = black(x, y);
      }
      blocks += all;
    }
  }
  return blocks;
}

// The pictures that TANDOLOOP_SHOTS saves come from the game's renderer, which holds the still back of a
// scene from one picture to the next, as it does from frame to frame in a window. Each must show the whole
// screen, also where a scene is drawn taller than the screen, as under a banner that leaves it all of the
// height.
class Shots : public testing::TestWithParam<Operation> {};

TEST_P(Shots, ShowEveryStepOfTheWalkthroughWhole) {
  HeadlessGame game{{.real_renderer = true, .waits_for_pictures = true}};
  Player player(game);
  go_to_level_screen(player);
  make_room_for_banner(100);
  choose_patient(player, GetParam().button);
  const ScratchFolder folder;
  const Path file = folder.path() / "shot.png";
  for (const Step& step : GetParam().walkthrough()) {
    step.play(player);
    ASSERT_TRUE(platform().renderer.save_png(director().compose(), file));
    EXPECT_EQ(black_blocks(sdl::decode_picture(file)), 0) << "after " << step.name;
  }
}

INSTANTIATE_TEST_SUITE_P(, Shots, testing::ValuesIn(kOperations),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace tandoloop::test
