/*
 * Plays through the title screen: its timed opening, its moving characters, the name, the play
 * sign, the radio and the back key. The fixture starts once the waiting room is visible, so waits
 * count from about there. Many checks depend on exact sums of waits, and title_answers_tap takes
 * time of its own, so a changed wait shifts whatever follows it.
 */
#include <set>

#include "menus_test.h"

namespace tandoloop::test {
namespace {

constexpr char kTitle[] = "QX_title.png";
constexpr char kRadio[] = "QX_radio.png";
constexpr char kTitleVoice[] = "tandoloop.mp3";

class Title : public MenusTest {
 protected:
  // Taps a place, since the button is only a part of the sign's picture.
  void tap_play() { player.tap(player.in_window({375, 579})); }

  // Particles are the only pictures over the radio, which is the foremost sprite.
  bool sees_particles() { return game.sights().back().picture != kRadio; }

  // A tap stretches the title by a fifth; its swaying alone changes no side's length.
  bool title_answers_tap() {
    // Measures a side of the turned quad, because the upright box round it would change with the
    // swaying.
    const auto height = [&] {
      const Quad quad = game.sight(kTitle).value().quad;
      return distance(quad.corners[0], quad.corners[3]);
    };
    const float before = height();
    player.tap(kTitle);
    // Returns as soon as the title has grown by 15 percent, a little under the full fifth. A title
    // that ignores the tap costs the whole half second.
    return game.wait_until([&] { return height() > 1.15 * before; }, 0.5);
  }
};

INSTANTIATE_TEST_SUITE_P(Banner, Title, kWithAndWithoutBanner);

TEST_P(Title, OpensWithMusicVoiceAndPromotionsInTurn) {
  start_listening();
  game.wait(0.9);
  EXPECT_THAT(game.mixer.music, ElementsAre(kTitleMusic));
  EXPECT_THAT(game.mixer.effects, IsEmpty());
  game.wait(0.5);
  EXPECT_TRUE(game.mixer.sounds(kTitleVoice));
  EXPECT_THAT(game.java.calls, IsEmpty());
  game.wait(0.5);
  EXPECT_THAT(game.java.calls, ElementsAre("mainScreenTrue", "showMore"));
  EXPECT_FALSE(sees_particles());

  // This brings the time to 5.5 seconds, when the voice has ended, the notes fly and the sprites
  // are in their places.
  game.wait(3.6);
  EXPECT_TRUE(sees_particles());
  EXPECT_FALSE(game.mixer.sounds(kTitleVoice));
  EXPECT_THAT(game.sight(kTitle).value().centre(), IsNear(player.in_window({395, 830})));
  EXPECT_THAT(game.sight(kRadio).value().centre(), IsNear(player.in_window({317, 160})));
  EXPECT_THAT(game.sight(kLanguageButton).value().centre(), IsNear(player.in_window({54, 968})));
  // The middle of the button that is drawn on the sign.
  EXPECT_THAT(game.sight("QX_play.png").value().where({100, 211}), IsNear(player.in_window({375, 579}), 3));
  game.snapshot("title " + std::to_string(GetParam()));
}

TEST_P(Title, EverybodyInTheWaitingRoomMoves) {
  std::set<std::string> seen;
  // Looks at each of 420 frames, so that pictures shown only for a moment, such as closed eyes,
  // are caught too.
  for (int frames = 0; frames < 7 * 60; ++frames, game.tick()) {
    for (const Sight& sight : game.sights()) seen.insert(sight.picture);
  }
  EXPECT_THAT(seen, testing::IsSupersetOf({"char1_Close_Eye.png", "char2_Close_Eye.png",
                                           "char3_Close_Eye.png", "char4_Close_Eye.png", "qx_body3.png",
                                           "qx_boy2_3.png", "qx_girl4.png", "kd_character12.png"}));
  EXPECT_TRUE(game.sees("kd_character1.png"));
  EXPECT_TRUE(game.wait_to_see("kd_character2.png")) << "she writes again";
}

TEST_P(Title, NameAndPlaySignIgnoreTheFirstFiveSeconds) {
  // The refused tap below takes another half second, so the play sign is tapped at about 4.8
  // seconds, still within the five.
  game.wait(4.3);
  start_listening();
  EXPECT_FALSE(title_answers_tap());
  tap_play();
  game.wait(2);
  EXPECT_THAT(game.mixer.effects, IsEmpty());
  EXPECT_TRUE(game.sees(kWaitingRoom));
}

TEST_P(Title, NameBouncesEverySecondAndAHalfAndSpeaksEveryThree) {
  game.wait(5.1);
  start_listening();
  EXPECT_TRUE(title_answers_tap());
  game.wait(1.2);
  // About 1.2 seconds after the first bounce the tap is refused, which uses up half a second. The
  // next tap comes at about 1.7 seconds and is answered, but without the voice, since three
  // seconds haven't passed.
  EXPECT_FALSE(title_answers_tap());
  EXPECT_TRUE(title_answers_tap());
  EXPECT_EQ(game.mixer.count(kTitleVoice), 1);

  // Takes the time since the voice began past three seconds, so this bounce speaks again.
  game.wait(1.6);
  EXPECT_FALSE(game.mixer.sounds(kTitleVoice));
  EXPECT_TRUE(title_answers_tap());
  EXPECT_EQ(game.mixer.count(kTitleVoice), 2);
}

TEST_P(Title, PlaySignAnswersOnceAndFadesToTheLevelScreen) {
  game.wait(5.1);
  start_listening();
  tap_play();
  tap_play();
  player.tap(kLanguageButton);
  game.wait(0.9);
  // The second tap on the sign and the tap on the language button add no sound.
  EXPECT_THAT(game.mixer.effects, ElementsAre("play button.mp3", kCompletionSound));
  EXPECT_TRUE(game.sees(kWaitingRoom));
  EXPECT_TRUE(game.wait_to_see(kLevelBackground, 0.2));
}

TEST_P(Title, RadioSwitchesSoundAndNotesOffAndOn) {
  game.wait(3);
  // The flag serves as the expected number too, 0 for off and 1 for on. The tap that switches the
  // sound off is itself silent, while the one that switches it on is heard.
  for (const bool on : {false, true}) {
    player.tap(kRadio);
    game.wait(5);
    EXPECT_EQ(game.mixer.music_volume, on);
    EXPECT_EQ(game.mixer.effects_volume, on);
    EXPECT_EQ(game.mixer.count(kButtonSound), on);
    EXPECT_EQ(sees_particles(), on);
  }
}

TEST_P(Title, WithSoundOffTheMenusWorkAndStaySilent) {
  game.wait(5.1);
  player.tap(kRadio);
  // Gives the notes already in the air time to vanish, so that particles seen later are the stars
  // of the play sign.
  game.wait(5);
  start_listening();
  EXPECT_TRUE(title_answers_tap());
  tap_play();
  game.wait(0.3);
  EXPECT_TRUE(sees_particles()) << "the stars";
  game.wait(3);
  ASSERT_TRUE(player.tap("back_button.png"));
  EXPECT_THAT(game.mixer.effects, IsEmpty());

  // Waits for the new title, which must keep the sound off and start neither music nor notes.
  game.wait(4);
  EXPECT_TRUE(game.sees(kWaitingRoom));
  EXPECT_FALSE(sees_particles());
  EXPECT_THAT(game.mixer.music, IsEmpty());
  EXPECT_EQ(game.mixer.music_volume, 0);
  EXPECT_EQ(game.mixer.effects_volume, 0);
}

TEST_P(Title, BackKeyClosesThePopupFirstAndThenGoesToTheJavaSide) {
  game.wait(4.1);
  player.tap(kLanguageButton);
  start_listening();
  player.press_back_key();
  EXPECT_FALSE(game.sees(kPopup));
  // Closing the popup makes the same two calls as the title's opening. The key reaches the Java
  // side only with the next press.
  EXPECT_THAT(game.java.calls, ElementsAre("mainScreenTrue", "showMore"));

  start_listening();
  player.press_back_key();
  game.tick();
  EXPECT_THAT(game.java.calls, ElementsAre("getInstance"));
  EXPECT_TRUE(game.sees(kWaitingRoom));
}

}  // namespace
}  // namespace tandoloop::test
