/*
 * Starts the built program as a separate process and judges it by its exit status and the lines it
 * prints. Bad options end in status 2, a missing display or assets folder in 1, and help or a
 * requested stop in 0. Tests of a running game wait for a known line before they stop it, since
 * the log is compared only after the exit. Lines that start with "tandoloop:" are complaints to
 * the user, so several tests count them.
 */
#include "support/program.h"

#include <gmock/gmock.h>

#include <fstream>

#include "support/assets_folder.h"

namespace tandoloop::test {
namespace {

using namespace testing;
using Words = std::vector<std::string>;
namespace fs = std::filesystem;

// Stands before the program in a command, as a setting for its environment.
constexpr char kOffScreen[] = "SDL_VIDEODRIVER=offscreen";
constexpr char kTitleShows[] = "host: mainScreenTrue";

// A copy of the program, in a folder with no assets near it.
fs::path install(const ScratchFolder& folder) {
  fs::create_directory(folder.path() / "build");
  fs::copy(TANDOLOOP_PROGRAM, folder.path() / "build/tandoloop");
  return folder.path() / "build/tandoloop";
}

TEST(DesktopProgram, RefusesBadOptionsInOneLine) {
  // Each culprit must be quoted back in the message. 0x800 has a width of zero, 99999999999
  // doesn't fit in 32 bits, and 101 is refused even after a valid option.
  for (const auto& [options, culprit] : std::vector<std::pair<Words, std::string>>{
           {{"--fast"}, "'--fast'"},
           {{"--size"}, "--size needs a value"},
           {{"--size", "600"}, "'600'"},
           {{"--size", "0x800"}, "'0x800'"},
           {{"--size", "600x800x2"}, "'600x800x2'"},
           {{"--size", "600x99999999999"}, "'600x99999999999'"},
           {{"--banner", ""}, "''"},
           {{"--verbose", "--banner", "101"}, "'101'"},
       }) {
    Words command{TANDOLOOP_PROGRAM};
    command.insert(command.end(), options.begin(), options.end());
    Program program(command);
    EXPECT_EQ(program.finish(), 2);
    EXPECT_THAT(program.lines, ElementsAre(AllOf(StartsWith("tandoloop: "), HasSubstr(culprit))));
  }
}

TEST(DesktopProgram, HelpsWithoutADisplay) {
  Program program({TANDOLOOP_PROGRAM, "--help"});
  EXPECT_EQ(program.finish(), 0);
  EXPECT_THAT(program.lines, Contains(HasSubstr("--banner PERCENT")));
}

TEST(DesktopProgram, SaysInOneLineThatThereIsNoDisplay) {
  // The last case names a driver but no display, so it holds only where the program is given no
  // usable DISPLAY.
  for (const char* display : {"DISPLAY=", "DISPLAY=:4095", "SDL_VIDEODRIVER=x11"}) {
    Program program({display, TANDOLOOP_PROGRAM});
    EXPECT_EQ(program.finish(), 1);
    EXPECT_THAT(program.lines, ElementsAre(StartsWith("tandoloop: cannot open the display")));
  }
}

TEST(DesktopProgram, SaysInOneLineThatThereAreNoAssets) {
  const ScratchFolder folder;
  // With the offscreen driver, a missing display can't be what stops the program.
  Program program({kOffScreen, install(folder)});
  EXPECT_EQ(program.finish(), 1);
  EXPECT_THAT(program.lines, ElementsAre(StartsWith("tandoloop: cannot find the assets folder")));
}

TEST(DesktopProgram, ReachesTheTitleWithoutAnAudioDeviceOrOpenGl) {
  for (const char* video : {kOffScreen, "SDL_VIDEODRIVER=dummy"}) {
    Program program({video, "SDL_AUDIODRIVER=nowhere", "LANG=fr_FR.UTF-8", TANDOLOOP_PROGRAM, "--verbose",
                     "--banner", "90", "--size", "300x200"});
    EXPECT_TRUE(program.wait_for(kTitleShows));
    EXPECT_EQ(program.stop(), 0);
    // A banner of 90 percent gives 0.91, one hundredth more than was asked for. The order of these
    // lines isn't checked.
    EXPECT_THAT(program.lines, IsSupersetOf({"sound: Main_Screen_Sound.mp3", "host: call_multilang 19",
                                             "host: hideMore", "Scale : 0.910000", "90 View Scale"}));
    EXPECT_THAT(program.lines, Contains(StartsWith("tandoloop:")).Times(1));
    EXPECT_THAT(program.lines,
                Contains(AllOf(StartsWith("tandoloop: no sound will play: "), HasSubstr("nowhere"))));
  }
}

TEST(DesktopProgram, NamesEachDamagedFileOnceAndSaysNothingElse) {
  const ScratchFolder folder;
  // The installed copy is in build, next to this folder, and finds its assets here.
  const fs::path assets = folder.path() / "assets";
  fs::copy(assets_folder(), assets, fs::copy_options::recursive);
  // The first 200 bytes still begin like a PNG, but the picture's data breaks off.
  fs::resize_file(assets / "pictures/Splash_ipad_Potrait@Normal.png", 200);
  std::ofstream(assets / "sounds/Main_Screen_Sound.mp3") << std::string(5000, 'x');

  Program program({kOffScreen, "SDL_AUDIODRIVER=dummy", install(folder), "--size", "150x200"});
  EXPECT_TRUE(program.wait_for("Splash"));
  // Leaves time for a repeated complaint to show up. Without --verbose the two complaints are all
  // that may be printed.
  sleep(1);
  EXPECT_EQ(program.stop(), 0);
  EXPECT_THAT(program.lines, ElementsAre("tandoloop: cannot load sound Main_Screen_Sound.mp3",
                                         "tandoloop: cannot load picture Splash_ipad_Potrait@Normal.png"));
}

TEST(DesktopProgram, PlaysOnWithNowhereToSave) {
  // No folder can be made under /dev/null, whatever rights the user has.
  Program program(
      {kOffScreen, "XDG_DATA_HOME=/dev/null", TANDOLOOP_PROGRAM, "--verbose", "--size", "150x200"});
  EXPECT_TRUE(program.wait_for(kTitleShows));
  EXPECT_EQ(program.stop(), 0);
  EXPECT_THAT(program.lines, Contains(StartsWith("tandoloop:")).Times(1));
  EXPECT_THAT(program.lines, Contains(StartsWith("tandoloop: nothing will be saved: ")));
}

}  // namespace
}  // namespace tandoloop::test
