/*
 * Plays the heart operation from end to end, first neatly, with and without a banner, and then
 * with two fingers romping between the steps. The neat run compares the voice lines and the main
 * screens in order. The romping run builds its own game for each of eight seeds, so nothing
 * carries over, and asks that the operation can still be finished with each cut and rub done
 * exactly once.
 */
#include <random>

#include "app/demo_class.h"
#include "heart_fixture.h"
#include "support/clearance.h"

namespace tandoloop::test::heart {
namespace {

class WholeHeartOperation : public HeartTest, public testing::WithParamInterface<bool> {};

TEST_P(WholeHeartOperation, LeadsFromTheLevelButtonToTheDoneButtonAndBack) {
  const bool banner = GetParam();
  go_to_level_screen(player);
  if (banner) demoClass::ScaleMyView("85");
  game.mixer.effects.clear();
  // The way in may log a level screen, and that name would pass the filter further down and spoil
  // the order.
  game.java.screens.clear();

  choose_patient(player, kLevelButton);
  const ClearanceWatch clearances(game, {{kDripTip.picture, kLeadsTray}});
  watch(player, 4, "room", 0);
  play(player, heart_walkthrough());
  EXPECT_THAT(clearances.breaches(), IsEmpty());

  ASSERT_TRUE(game.sees(kDoneButton));
  // Checks both ways at once: the result picture must be under 900 high with a banner and must not
  // be without one.
  EXPECT_EQ(game.sight("Surgery_Successfully_Done_ipad.jpg").value().box.height < 900, banner);
  EXPECT_THAT(game.mixer.loops(), IsEmpty());
  EXPECT_THAT(
      game.voice_lines(),
      ElementsAre("aw my patient is in trouble.mp3", "there is something wrong with the heart.mp3",
                  "let me check the heart beat .mp3", "time to check the heart .mp3",
                  "time to take an ECG.mp3", "i should give him some saline.mp3", "drag the light .mp3",
                  "let me apply the cotton .mp3", "aww need to make a scar with the blade.mp3",
                  "let me open the scar with tongs .mp3", "let me put on the tongs properly .mp3",
                  "cut the artery.mp3", "make another cut also .mp3", "hmm time to insert a small tube .mp3",
                  "let me apply some empty septic cream .mp3", "time to stitch the scar precisly .mp3",
                  "i shall put on some bandage .mp3", "wow the heart surgery was succesful.mp3"));

  player.tap(kDoneButton);
  game.wait(3);
  EXPECT_TRUE(game.sees(kLevelButton));
  // Keeps only names with "Heart" or "Level" in them, so other screens may come and go without
  // breaking the comparison.
  std::erase_if(game.java.screens, [](const std::string& name) {
    return name.find("Heart") == name.npos && name.find("Level") == name.npos;
  });
  EXPECT_THAT(game.java.screens,
              ElementsAre("Tandoloop_Heart_Operation_View", "Tandoloop_Heart_Operation_Start_View",
                          "Tandoloop_Heart_Done", "Tandoloop_Level_screen_surgery"));
}

// The prefix is left empty on purpose, so the names of the two runs end in just Plain or
// UnderBanner.
INSTANTIATE_TEST_SUITE_P(, WholeHeartOperation, testing::Bool(),
                         [](const auto& banner) { return banner.param ? "UnderBanner" : "Plain"; });

// Two fingers tap and flick, mostly on the shelf and around the artery, and keep clear of the gear.
void romp(std::array<Player*, 2> fingers, std::minstd_rand& random) {
  constexpr std::array<Rect, 3> kAreas{{{0, 100, 768, 160}, {300, 640, 260, 240}, {150, 0, 618, 1024}}};
  std::array<bool, 2> down{};
  for (int event = 0; event < 60; ++event) {
    const Rect& area = kAreas[random() % kAreas.size()];
    // The share runs from 0 to 0.99, so the far edge is never reached: on the shelf, which is 768
    // wide, x ends at about 760.
    const Point at{area.x + area.width * static_cast<float>(random() % 100) / 100,
                   area.y + area.height * static_cast<float>(random() % 100) / 100};
    const std::size_t which = random() % 2;
    // std::exchange marks the finger as down and returns what it was before. A finger that was up
    // presses; one that was down moves two times out of three and otherwise lifts, which clears
    // the mark again.
    if (!std::exchange(down[which], true)) {
      fingers[which]->press(at);
    } else if (random() % 3 != 0) {
      fingers[which]->move(at);
    } else {
      fingers[which]->lift();
      down[which] = false;
    }
    // A frame passes after only about half of the events, so several touches can fall within the
    // same frame.
    if (random() % 2 == 0) fingers[which]->game.tick();
  }
  // No finger may stay down, or the next step would start with a tool in hand.
  for (Player* finger : fingers) finger->lift();
}

TEST(HeartOperationInSmallHands, CanAlwaysBeFinished) {
  for (unsigned seed = 1; seed <= 8; ++seed) {
    SCOPED_TRACE(seed);
    HeadlessGame game;
    Player player(game), second_finger(game, 1);
    std::minstd_rand random(seed);
    game.open(scenes::heart_examination());

    for (const Step& step : heart_walkthrough()) {
      if (game.sees("Heart_View_chair.png") || game.sees("Heart_View_Start_Heart.png")) {
        romp({&player, &second_finger}, random);
        // Four seconds let work that the romp set off, such as a three-second check, run out
        // before the proper step is tried.
        game.wait(4);
      }
      step.play(player);
    }
    // The romp can make a step fail or come too early, so the full walkthrough may be repeated up
    // to three times.
    for (int again = 0; again < 3 && !game.sees(kDoneButton); ++again) play(player, heart_walkthrough());

    EXPECT_TRUE(game.sees(kDoneButton));
    EXPECT_THAT(game.mixer.loops(), IsEmpty());
    // Despite the repeats there must be two cuts and two rubs: none skipped and none done again.
    EXPECT_EQ(game.mixer.count("Scissor cut.mp3"), 2);
    EXPECT_EQ(game.mixer.count("cream.mp3"), 2);
  }
}

}  // namespace
}  // namespace tandoloop::test::heart
