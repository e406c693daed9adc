/*
 * Plays the game in a real JVM, started as a separate process, to test the calls between Java and
 * the native library in both directions. Most tests hand play() a list of steps, which the Script
 * class carries out, and then look for lines in the log it returns. The steps are fixed before the
 * JVM starts, so their waits have to be long enough for the scenes to change. Two tests put
 * damaged classes on the class path, and the last one starts the jar without the script.
 */
#include <gmock/gmock.h>

#include <csignal>
#include <fstream>

#include "support/program.h"

namespace tandoloop::test {
namespace {

using namespace testing;
using Lines = std::vector<std::string>;
namespace fs = std::filesystem;

const std::string kGameJar = TANDOLOOP_BUILD "/tandoloop.jar";
constexpr char kOffScreen[] = "SDL_VIDEODRIVER=offscreen";
constexpr char kTitleView[] = "host: sendScreen Tandoloop_Main_screen_surgry";

// Matches a log that has these lines in this order, with any others between them.
MATCHER_P(HasInOrderMatcher, expected, "") {
  // Each search begins after the last match, so a line expected twice must be logged twice. With A
  // and B expected, a log of B, A fails: nothing is left after A.
  auto at = arg.begin();
  for (const std::string& line : expected) {
    at = std::find(at, arg.end(), line);
    if (at++ != arg.end()) continue;
    *result_listener << "which lacks \"" << line << "\" in its place";
    return false;
  }
  return true;
}

// Gives the argument a fixed type, because a braced list can't be deduced by the matcher's
// template.
auto HasInOrder(const Lines& expected) { return HasInOrderMatcher(expected); }

class JavaHostTest : public Test {
 protected:
  // Stands in for the viewer that sharing opens. It does nothing and succeeds, and as play() sets
  // PATH to this folder alone, no real viewer can be found.
  JavaHostTest() {
    const fs::path viewer = folder.path() / "xdg-open";
    std::ofstream(viewer) << "#!/bin/sh\n";
    permissions(viewer, fs::perms::owner_all);
  }

  // Runs Script.java in a JVM that checks every use of JNI, and gives the log.
  Lines play(const Lines& steps, const std::string& classes = kGameJar) {
    // The first class path entry that has a class wins, so whatever is passed in classes hides
    // script.jar's classes of the same name. The language is pinned so that the log doesn't depend
    // on the machine's own.
    Lines command{kOffScreen,
                  "PATH=" + folder.path().string(),
                  TANDOLOOP_JAVA,
                  "-Xcheck:jni",
                  "-Duser.language=de",
                  "--class-path=" + classes + ":" TANDOLOOP_TEST_JARS "/script.jar",
                  "com.zornik.engine.Script"};
    command.insert(command.end(), steps.begin(), steps.end());
    Program jvm(command);
    EXPECT_EQ(jvm.finish(), 0) << PrintToString(jvm.lines);
    // -Xcheck:jni only prints its findings, so they have to be caught here. "Exception in" matches
    // an uncaught exception's report, but not the refusals and complaints that tests expect.
    EXPECT_THAT(jvm.lines, Not(Contains(ContainsRegex("WARNING|Warning|FATAL|Exception in"))));
    return jvm.lines;
  }

  ScratchFolder folder;
};

TEST_F(JavaHostTest, EveryCallOfTheGameReachesJava) {
  const Lines log =
      play({"wait 6", "tap 375 579", "wait 4", "tap 190 969", "wait 1", "BACK_KEY", "tap 220 725", "wait 6",
            "tap 59 921", "wait 1.5", "tap 59 610", "wait 0.1", "QUIT"});
  EXPECT_THAT(
      log, HasInOrder({"host: setTrackerWithTrackingId ", "host: call_multilang 10", "host: hideMore",
                       kTitleView, "host: call_multilang 2", "host: mainScreenTrue", "host: showMore",
                       "host: sendScreen Tandoloop_Level_screen_surgery", "host: showInterstitialAd",
                       "host: mainScreenFalse", "host: SaveImageAndroidJNI Image_Save.png", "Sharing Done"}));
  EXPECT_THAT(log, Not(Contains(StartsWith("tandoloop:"))));
}

TEST_F(JavaHostTest, ReportsFromAnyThreadArriveButOnlyTheDrawingThreadReachesTheGame) {
  const Lines log =
      play({"banner 91.5", "banner", "video-available", "video-shown", "wait 1", "trespass", "QUIT"});
  // 91.5 is cut to 91 and then gains one hundredth, which gives 0.92. A banner without a number
  // counts as 0.
  EXPECT_THAT(log, HasInOrder({"Scale : 0.920000", "91 View Scale", "0 View Scale",
                               "message: AdColony ad Available", "message: AdColony Video Compelte",
                               "refused: java.lang.IllegalStateException: this thread has no window open"}));
  // The back key on the title logs this in other tests, so its absence shows that no such call got
  // through.
  EXPECT_THAT(log, Not(Contains("host: getInstance")));
}

TEST_F(JavaHostTest, TheTitleWaitsInTheBackgroundOutlastsASecondStartAndQuitsOnTheBackKey) {
  const Lines log =
      play({"wait 1", "BACKGROUND", "wait 3", "CONTEXT_LOST", "FOREGROUND", "wait 1", "BACK_KEY"});
  // "> FOREGROUND" is the script's echo of its own step, and marks the return in the log.
  EXPECT_THAT(log, HasInOrder({kTitleView, "> FOREGROUND", "host: mainScreenTrue", "host: getInstance"}));
  // A title rebuilt after the lost context would be reported again.
  EXPECT_THAT(log, Contains(kTitleView).Times(1));
  EXPECT_THAT(log, Contains(StartsWith("host: setTrackerWithTrackingId")).Times(1));
}

TEST_F(JavaHostTest, AThrowingOrMissingMethodCostsOnlyThatCall) {
  EXPECT_THAT(
      play({"wait 1", "BACK_KEY"}, TANDOLOOP_TEST_JARS "/faulty.jar:" + kGameJar),
      HasInOrder({"tandoloop: the Java method setTrackerWithTrackingId threw an exception",
                  "references released", "host: call_multilang 10",
                  "GoogleAnalyticsJni: Failed to find static method of sendScreen", "host: getInstance"}));
}

TEST_F(JavaHostTest, AMissingClassCostsOnlyItsCalls) {
  const fs::path classes = folder.path() / "classes";
  fs::create_directory(classes);
  // The jar tool unpacks into the current folder, hence the change of folder first.
  ASSERT_EQ(Program({"env", "--chdir", classes, TANDOLOOP_JAR_TOOL, "xf", kGameJar}).finish(), 0);
  // remove() gives false when there was nothing to remove, so a renamed class can't let this test
  // pass unnoticed.
  ASSERT_TRUE(fs::remove(classes / "com/zornik/tandoloop/Analytics.class"));
  // Puts the library beside the classes folder, as it is beside the jar in the build folder.
  fs::create_symlink(TANDOLOOP_BUILD "/libtandoloop_jni.so", folder.path() / "libtandoloop_jni.so");

  EXPECT_THAT(
      play({"wait 1", "BACK_KEY"}, classes),
      HasInOrder({"GoogleAnalyticsJni: Failed to find static method of setTrackerWithTrackingId",
                  "host: call_multilang 10", "GoogleAnalyticsJni: Failed to find static method of sendScreen",
                  "host: getInstance"}));
}

TEST_F(JavaHostTest, TheJarPlaysByItselfOrSaysWhyNot) {
  Program game({kOffScreen, TANDOLOOP_JAVA, "-jar", kGameJar, "--verbose"});
  EXPECT_TRUE(game.wait_for("host: mainScreenTrue"));
  // SIGTERM is 15, so the JVM ends with 143, where the desktop program ends with 0.
  EXPECT_EQ(game.stop(), 128 + SIGTERM);

  Program blind({TANDOLOOP_JAVA, "-jar", kGameJar});
  EXPECT_EQ(blind.finish(), 1);
  EXPECT_THAT(blind.lines, ElementsAre(StartsWith("tandoloop: cannot open the display")));
}

}  // namespace
}  // namespace tandoloop::test
