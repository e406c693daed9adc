/*
 * Follows the level screen from the arrival of its buttons to the ways of leaving it: a patient,
 * the home button and the back key. The fixture waits for the title first and then opens the level
 * screen directly, with the records cleared in between. Most tests let two seconds pass before
 * they tap, because taps are ignored while the buttons arrive. kPatients gives the expected
 * pictures, places and screen names.
 */
#include "menus_test.h"

namespace tandoloop::test {
namespace {

constexpr char kHomeButton[] = "back_button.png";

// The place is in the coordinates that in_window converts, so it holds with and without a banner.
// The screen view is what follows "sendScreen " once the patient is opened.
struct Patient {
  std::string button;
  Point place;
  std::string screen_view;
};

// In the order in which they pulse.
const std::vector<Patient> kPatients{
    {"QX_THIRD_LEVELS03.png", {220, 725}, "Tandoloop_Stomach_Operation_View"},
    {"FOURTH_LEVELS04.png", {556, 725}, "Tandoloop_Heart_Operation_View"},
    {"QX_SECOND_LEVELS02.png", {556, 320}, "Tandoloop_phase4_liver_surgery"},
    {"QX_FIRST_LEVELS01.png", {220, 320}, "Tandoloop_phase_3"},
};

class LevelScreen : public MenusTest {
 protected:
  LevelScreen() {
    // Must come before the scene is opened: it forgets the title's calls and keeps those that the
    // level screen makes as it opens.
    start_listening();
    game.open(scenes::level_screen());
  }
};

INSTANTIATE_TEST_SUITE_P(Banner, LevelScreen, kWithAndWithoutBanner);

TEST_P(LevelScreen, IgnoresTapsWhileItsButtonsArriveThenAsksForOneAd) {
  game.wait(1.3);
  player.tap(kPatients[0].button);
  player.tap(kHomeButton);
  player.tap(kLanguageButton);
  EXPECT_THAT(game.java.calls, ElementsAre("sendScreen Tandoloop_Level_screen_surgery", "showMore"));
  EXPECT_THAT(game.mixer.music, ElementsAre("Surgery_Level_Screen.mp3"));

  start_listening();
  game.wait(1.5);
  EXPECT_THAT(game.java.calls, ElementsAre("showInterstitialAd"));
  for (const Patient& patient : kPatients) {
    EXPECT_THAT(game.sight(patient.button).value().centre(), IsNear(player.in_window(patient.place)));
  }
  EXPECT_THAT(game.sight(kHomeButton).value().centre(), IsNear(player.in_window({65, 970})));
  EXPECT_THAT(game.sight(kLanguageButton).value().centre(), IsNear(player.in_window({190, 969})));
  game.snapshot("level screen " + std::to_string(GetParam()));
}

// The first button is measured 3.5 seconds after opening, the others at 4, 4.5 and 5. The next
// round begins at 6.5, three seconds after the first. Each must then be a tenth wider than at
// rest.
TEST_P(LevelScreen, APulseGoesRoundTheButtonsEveryThreeSeconds) {
  const auto width = [&](const Patient& patient) { return game.sight(patient.button).value().box.width; };
  game.wait(2);
  const float at_rest = width(kPatients[0]);
  for (int round = 0; round < 2; ++round) {
    game.wait(1);
    for (const Patient& patient : kPatients) {
      game.wait(0.5);
      EXPECT_NEAR(width(patient) / at_rest, 1.1, 0.01) << patient.button;
    }
  }
}

TEST_P(LevelScreen, TheFirstPatientTappedIsExaminedASecondLater) {
  for (const Patient& patient : kPatients) {
    SCOPED_TRACE(patient.button);
    game.open(scenes::level_screen());
    game.wait(2);
    start_listening();
    player.tap(patient.button);
    // Taps all four, the chosen one again included, and then the home button. The single pair of
    // sounds below shows that only the first tap counted.
    for (const Patient& other : kPatients) player.tap(other.button);
    player.tap(kHomeButton);
    game.wait(0.8);
    EXPECT_THAT(game.mixer.effects, ElementsAre(kCompletionSound, kButtonSound));
    EXPECT_THAT(game.java.calls, IsEmpty());

    game.wait(1);
    EXPECT_THAT(game.java.calls, ElementsAre("sendScreen " + patient.screen_view, "hideMore"));
    EXPECT_TRUE(game.sees(kLevelBackground)) << "still fading";
    game.wait(0.2);
    EXPECT_FALSE(game.sees(kLevelBackground));
  }
}

TEST_P(LevelScreen, HomeButtonFadesToTheTitle) {
  game.wait(2);
  player.tap(kHomeButton);
  game.wait(0.2);
  EXPECT_THAT(game.mixer.effects, ElementsAre(kButtonSound));
  EXPECT_TRUE(game.sees(kLevelBackground));
  EXPECT_TRUE(game.wait_to_see(kWaitingRoom, 0.1));
}

TEST_P(LevelScreen, BackKeyClosesThePopupFirstAndThenCutsToTheTitle) {
  game.wait(2);
  player.tap(kLanguageButton);
  start_listening();
  player.press_back_key();
  game.tick();
  EXPECT_FALSE(game.sees(kPopup));
  EXPECT_TRUE(game.sees(kLevelBackground));
  EXPECT_THAT(game.java.calls, ElementsAre("mainScreenFalse", "showMore"));

  player.press_back_key();
  // One tick is enough here, as the back key cuts, while the home button fades.
  game.tick();
  EXPECT_TRUE(game.sees(kWaitingRoom));
  EXPECT_FALSE(game.mixer.sounds(kButtonSound));
}

TEST_P(LevelScreen, ClearsTheSoundsAndScenesThatAnOperationLeftBehind) {
  // Runs once with a plain cut and once with a fade of one second, which the wait of 1.1 seconds
  // outlasts.
  for (const Transition transition : {Transition{}, cross_fade(1.0)}) {
    game.open(scenes::title());
    // Puts a second scene on the stack. If replacing left the title beneath, the pop further down
    // would bring it back.
    director().push_scene(std::make_unique<Scene>());
    game.tick();
    audio().play(kPickUpSound);
    director().replace_scene(scenes::level_screen(), transition);
    game.wait(1.1);
    EXPECT_FALSE(game.mixer.sounds(kPickUpSound));

    director().pop_scene();
    game.tick();
    EXPECT_TRUE(game.sees(kLevelBackground)) << "there is nothing to go back to";
  }
}

}  // namespace
}  // namespace tandoloop::test
