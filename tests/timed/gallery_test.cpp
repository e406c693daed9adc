#include <thread>

#include "app/scenes.h"
#include "engine/sdl/renderer.h"
#include "support/walkthrough.h"

namespace tandoloop::test {
namespace {

using testing::Each;
using testing::Pair;

bool shows(const Frame& frame, const std::string& picture) {
  return std::ranges::any_of(frame.passes, [&](const Pass& pass) {
    return std::ranges::any_of(
        pass.quads, [&](const Quad& quad) { return quad.texture && quad.texture->name() == picture; });
  });
}

// Played on a real clock, as on a screen: each tick is drawn, and none comes before its time.
TEST(Gallery, DecodesTheNextScenesPicturesBeforeItsFirstFrame) {
  HeadlessGame game{{.real_renderer = true}};
  Player player{game};
  auto& renderer = dynamic_cast<sdl::WindowRenderer&>(game.app().engine().platform.renderer);
  // A picture of each scene, and how many pictures the first frame that showed it waited for.
  std::map<std::string, int> first_frames{
      {"QX_Main_BG.png", -1}, {"QX_Main_background.png", -1}, {"Heart_View_Background_ipad.png", -1}};
  const auto start = std::chrono::steady_clock::now();
  int ticks = 0;
  game.each_tick = [&] {
    const Frame frame = director().compose();
    renderer.present(frame);
    for (auto& [picture, waited] : first_frames) {
      if (waited < 0 && shows(frame, picture)) waited = renderer.last_frame().pictures;
    }
    std::this_thread::sleep_until(start + ++ticks * std::chrono::microseconds(16'667));
  };

  // From the splash, a cut to the level screen, a fade to the title and a cross-fade to an examination.
  game.tick();
  game.open(scenes::level_screen());
  game.wait(1.6);
  ASSERT_TRUE(player.tap("back_button.png"));
  game.wait(0.5);
  game.open(scenes::level_screen());
  game.wait(1.6);
  choose_patient(player, kOperations[0].button);
  EXPECT_THAT(first_frames, Each(Pair(testing::_, 0)));
}

}  // namespace
}  // namespace tandoloop::test
