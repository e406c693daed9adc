#include "app/banner_room.h"
#include "app/scenes.h"
#include "operations/ear/phase_3_done.h"
#include "support/headless_game.h"

namespace tandoloop::test {
namespace {

constexpr char kSuccessPicture[] = "Surgery_Successfully_Done_ipad.jpg";

struct Card {
  const char* name;
  ScenePtr (*scene)();
};

// The four cards share one backdrop, and each shows it over the whole of the game's screen, as it is drawn:
// stretched any further, its bunting and balloons leave the screen and its rays bend.
TEST(ResultCard, ShowsTheSuccessPictureOverTheWholeScreen) {
  const Card cards[] = {{"stomach", scenes::stomach_card},
                        {"heart", scenes::heart_card},
                        {"ear", Phase_3_Done::scene},
                        {"liver", scenes::liver_card}};
  // At full height, and under a banner that leaves 79% of it, where the scene takes 80% of the height.
  for (const float shown : {1024.f, 1024 * 0.8f}) {
    for (const auto& [name, scene] : cards) {
      SCOPED_TRACE(testing::Message() << name << ", " << shown << " high");
      HeadlessGame game;
      game.open(scene());
      if (shown < 1024) make_room_for_banner(79);
      game.wait(1);
      const std::optional<Sight> backdrop = game.sight(kSuccessPicture);
      ASSERT_TRUE(backdrop);
      EXPECT_NEAR(backdrop->box.x, 0, 0.5);
      EXPECT_NEAR(backdrop->box.width, 768, 0.5);
      EXPECT_NEAR(backdrop->box.top(), 1024, 0.5);
      EXPECT_NEAR(backdrop->box.height, shown, 0.5);
    }
  }
}

}  // namespace
}  // namespace tandoloop::test
