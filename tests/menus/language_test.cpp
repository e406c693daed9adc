/*
 * Checks which language the game reports to the Java side and which title picture it shows for it.
 * The language comes from the device's code, from a choice kept in the store or from a tap in the
 * popup, and kLanguages holds the expected values for all three. Tests of the store start games on
 * a scratch folder, some of them twice, to see that the choice outlasts a restart. The popup's
 * tests run with and without a banner.
 */
#include "menus_test.h"

#include <fstream>

namespace tandoloop::test {
namespace {

struct Language {
  std::string code;
  // The code's position among the device codes.
  int position;
  // What the title reports and the store keeps as MyMultiLanguageID. It is also part of the name
  // of the popup's button: 8 is Arabic, on "Language_8.png".
  int number;
  std::string title;
};

// Position and number differ in every row, so a mix-up of the two can't go unnoticed: German is 10
// by position and 2 by number.
const std::vector<Language> kLanguages{
    {"zh", 54, 0, "qx_Chinese(Simplified).png"},
    {"fr", 19, 1, "qx_French.png"},
    {"de", 10, 2, "qx_German.png"},
    {"es", 15, 3, "qx_Spanish.png"},
    {"ru", 41, 4, "qx_Russian.png"},
    {"ko", 29, 5, "qx_Korean.png"},
    {"ja", 26, 6, "qx_Japanese.png"},
    {"nl", 34, 7, "qx_dutch.png"},
    {"ar", 2, 8, "qx_Arabic.png"},
    {"hi", 21, 9, "qx_Hindi.png"},
    {"en", 13, 10, "QX_title.png"},
};

std::string told(int number) { return "call_multilang " + std::to_string(number); }

// Filters a copy, so the game's own record keeps its other calls.
Names languages_told(const HeadlessGame& game) {
  Names calls = game.java.calls;
  std::erase_if(calls, [](const std::string& call) { return !call.starts_with("call_multilang"); });
  return calls;
}

TEST(DeviceLanguage, IsToldByPositionAtLaunchAndByNumberAtTheTitle) {
  std::vector<Language> devices = kLanguages;
  // Italian has a position of its own, 25, but no title picture, so it gets English's number. The
  // codes in the next line, the empty one among them, get English's position 13 as well.
  devices.push_back({"it", 25, 10, "QX_title.png"});
  for (const char* unlisted : {"hr", "th", "xx", ""}) devices.push_back({unlisted, 13, 10, "QX_title.png"});

  for (const Language& device : devices) {
    SCOPED_TRACE(device.code);
    HeadlessGame game({.language = device.code});
    EXPECT_TRUE(game.wait_to_see(device.title, 1));
    // For "fr" these are "call_multilang 19" and then "call_multilang 1".
    EXPECT_THAT(languages_told(game), ElementsAre(told(device.position), told(device.number)));
  }
}

TEST(ChosenLanguage, OutlastsARestartAndOverridesTheDevice) {
  const ScratchFolder folder;
  const Launch launch{.language = "fr", .writable_folder = folder.path()};
  {
    // The inner block ends this game before the next one starts on the same folder.
    HeadlessGame game(launch);
    Player player(game);
    game.wait(4.5);
    ASSERT_TRUE(player.tap(kLanguageButton));
    ASSERT_TRUE(player.tap("Language_8.png"));
  }
  HeadlessGame game(launch);
  EXPECT_TRUE(game.wait_to_see("qx_Arabic.png", 1));
  // A stored choice is told by its number from the first call on. Arabic's position, 2, and the
  // device's French, 19 and 1, must not turn up.
  EXPECT_THAT(languages_told(game), ElementsAre(told(8), told(8), told(8)));
}

TEST(ChosenLanguage, ThatTheGameLacksShowsTheEnglishTitle) {
  // The nearest values on either side of the valid numbers, 0 to 10.
  for (const int stored : {-1, 11}) {
    HeadlessGame game({.language = "fr"});
    // The store is filled after the game is made and before its title is up. Only the last call is
    // compared below, since earlier ones may still be about the device's language.
    store().set_bool("IsLocalAppLanguage", true);
    store().set_int("MyMultiLanguageID", stored);
    EXPECT_TRUE(game.wait_to_see("QX_title.png", 1));
    EXPECT_EQ(languages_told(game).back(), told(stored));
  }
}

TEST(ChosenLanguage, OutlastsAStoreThatWasCutShort) {
  const ScratchFolder folder;
  // The closing "end" line is left out, which is what marks this store as cut short. The temporary
  // stream closes at the end of the statement, so the text is in the file before a game reads it.
  std::ofstream(folder.path() / "store.txt") << "IsLocalAppLanguage=1\nMyMultiLanguageID=8\n";
  const Launch launch{.language = "fr", .writable_folder = folder.path(), .expects_warnings = true};
  {
    HeadlessGame game(launch);
    EXPECT_TRUE(game.wait_to_see("qx_Arabic.png", 5));
    EXPECT_THAT(game.warnings, ElementsAre(testing::HasSubstr("store.txt")));
  }
  HeadlessGame game(launch);
  EXPECT_TRUE(game.wait_to_see("qx_Arabic.png", 5));
  // The second start must find a store that is whole again.
  EXPECT_THAT(game.warnings, testing::IsEmpty());
}

TEST(ChosenLanguage, IsReadWhateverTheLineEndsAndBlanksAndIsNoneWithoutTheLanguage) {
  struct Case {
    std::string text;
    std::string title;
  };
  // A carriage return or blanks round the equals sign must not spoil the 3, which is Spanish. A
  // missing or empty number counts as no choice and must not be read as 0, which is Chinese.
  const Case cases[] = {
      {"IsLocalAppLanguage=1\r\nMyMultiLanguageID=3\r\nend\r\n", "qx_Spanish.png"},
      {"IsLocalAppLanguage = 1\nMyMultiLanguageID = 3\nend\n", "qx_Spanish.png"},
      // The device's language then, as on a first start, and again at the next.
      {"IsLocalAppLanguage=1\nend\n", "qx_French.png"},
      {"IsLocalAppLanguage=1\nMyMultiLanguageID=\nend\n", "qx_French.png"},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.text);
    const ScratchFolder folder;
    std::ofstream(folder.path() / "store.txt") << each.text;
    // The second start also reads whatever the first one left in the folder.
    for (int start = 0; start < 2; ++start) {
      HeadlessGame game({.language = "fr", .writable_folder = folder.path(), .expects_warnings = true});
      EXPECT_TRUE(game.wait_to_see(each.title, 5));
    }
  }
}

TEST(ChosenLanguage, ThatTheStoreCannotReadAsANumberShowsTheEnglishTitle) {
  const ScratchFolder folder;
  std::ofstream(folder.path() / "store.txt") << "IsLocalAppLanguage=1\nMyMultiLanguageID=99999999999\nend\n";
  HeadlessGame game({.language = "fr", .writable_folder = folder.path()});
  EXPECT_TRUE(game.wait_to_see("QX_title.png", 5));
  // The number is too large for 32 bits. If a failed reading were taken as 0, this title would
  // show.
  EXPECT_FALSE(game.sees("qx_Chinese(Simplified).png"));
}

class Popup : public MenusTest {
 protected:
  // Clears the records just before the tap, so afterwards they hold only what opening the popup
  // caused. A failed ASSERT here ends this function but not the test that called it.
  void open_popup() {
    game.wait(5.1);
    start_listening();
    ASSERT_TRUE(player.tap(kLanguageButton));
    ASSERT_TRUE(game.sees(kPopup));
  }
};

INSTANTIATE_TEST_SUITE_P(Banner, Popup, kWithAndWithoutBanner);

TEST_P(Popup, EachChoiceBringsItsTitleAtOnce) {
  for (const Language& language : kLanguages) {
    SCOPED_TRACE(language.code);
    open_popup();
    // Drops the calls made by opening, so that the lists below are those of the choice alone.
    start_listening();
    ASSERT_TRUE(player.tap("Language_" + std::to_string(language.number) + ".png"));
    EXPECT_FALSE(game.sees(kPopup));
    EXPECT_THAT(game.mixer.effects, ElementsAre(kButtonSound));
    EXPECT_TRUE(game.wait_to_see(language.title, 1));
    EXPECT_THAT(game.java.calls, ElementsAre("showMore", "sendScreen Tandoloop_Main_screen_surgry",
                                             told(language.number), told(language.number)));
  }
}

TEST_P(Popup, KeepsTouchesFromTheScreenBehindUntilItIsClosed) {
  open_popup();
  game.snapshot("popup " + std::to_string(GetParam()));
  EXPECT_THAT(game.java.calls, ElementsAre("hideMore", "sendScreen Tandoloop_LanguageSelection", "hideMore"));
  start_listening();
  player.tap("QX_radio.png");
  player.tap(kLanguageButton);
  player.tap(player.in_window({280, 655}));  // On the play sign, between two rows of languages.
  game.wait(2);
  // A second popup here would mean that the tap on the language button had reached the screen
  // behind.
  EXPECT_EQ(game.sights(kPopup).size(), 1);
  EXPECT_THAT(game.mixer.effects, IsEmpty());
  EXPECT_TRUE(isSoundOn);

  player.tap("PopUp_Close.png");
  EXPECT_THAT(game.java.calls, ElementsAre("showMore"));
  EXPECT_THAT(game.mixer.effects, ElementsAre(kButtonSound));
  // The same tap that did nothing before now switches the sound, which shows that the popup was
  // what held it back.
  player.tap("QX_radio.png");
  EXPECT_FALSE(isSoundOn);
}

// Closing by the button must leave nothing behind that misleads the back key. With a popup open
// the key closes it, and with none open it goes to the Java side as "getInstance".
TEST_P(Popup, ClosedAndOpenedAgainStillGoesWithTheBackKey) {
  open_popup();
  player.tap("PopUp_Close.png");
  open_popup();
  player.press_back_key();
  EXPECT_FALSE(game.sees(kPopup));

  open_popup();
  player.tap("PopUp_Close.png");
  player.press_back_key();
  EXPECT_EQ(game.java.calls.back(), "getInstance");
}

TEST_P(Popup, OnTheLevelScreenLeadsToANewTitle) {
  go_to_level_screen(player);
  open_popup();
  ASSERT_TRUE(player.tap("Language_5.png"));
  game.tick();
  EXPECT_FALSE(game.sees(kLevelBackground));
  EXPECT_TRUE(game.wait_to_see("qx_Korean.png", 1));
}

}  // namespace
}  // namespace tandoloop::test
