/*
 * Runs the desktop host inside the test's own process, on SDL drivers that need no screen or sound
 * card. The tests that call run() steer it through the log: a sink waits for mainScreenTrue and
 * then pushes the SDL events that bring the loop to its end. The sharing test runs no loop and
 * calls the share function directly.
 */
#include "hosts/desktop/desktop_host.h"

#include <gmock/gmock.h>

#include <fstream>
#include <thread>

#include "app/demo_class.h"
#include "engine/sdl/picture.h"
#include "support/assets_folder.h"
#include "support/scratch_folder.h"

namespace tandoloop::test {
namespace {

using namespace engine;
using namespace testing;

class DesktopHostTest : public Test {
 protected:
  DesktopHostTest() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("XDG_DATA_HOME", (home.path() / "a b;c").c_str(), 1);
    // A landscape window, with margins beside the game.
    host.emplace(Options{.size = Size{300, 200}}, assets_folder().parent_path());
  }
  // A sink may refer to locals of the test body, which are gone by now. This runs before the
  // members are destroyed, so nothing logged as the host goes down reaches it.
  ~DesktopHostTest() override { set_log_sink({}); }

  ScratchFolder home;
  std::optional<DesktopHost> host;
};

TEST_F(DesktopHostTest, KeepsItsSceneThroughALostContextAndQuitsOnTheTitlesBackKey) {
  std::vector<std::string> log;
  // Starts a chain: the reset makes the host send the foreground notice, whose observer lets a
  // second of game time pass and presses Escape.
  set_log_sink([&](const LogLine& line) {
    log.push_back(line.text);
    if (line.text != "mainScreenTrue") return;
    SDL_Event lost{SDL_RENDER_DEVICE_RESET};
    SDL_PushEvent(&lost);
  });
  Engine::current().notifications.observe("event_come_to_foreground", [] {
    director().advance(1);
    SDL_Event escape{.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_ESCAPE}}};
    SDL_PushEvent(&escape);
  });
  host->run();
  EXPECT_THAT(log, Contains("getInstance"));
  // A title built anew after the reset would log this a second time.
  EXPECT_THAT(log, Contains("sendScreen Tandoloop_Main_screen_surgry").Times(1));
}

TEST_F(DesktopHostTest, SharesByOpeningThePictureInTheViewer) {
  const Path viewer = home.path() / "xdg-open", opened = home.path() / "opened";
  // Writing to another name and then renaming means the loop below never finds a half-written
  // address.
  std::ofstream(viewer) << "#!/bin/sh\necho \"$1\" >$0.url && mv $0.url " << opened << '\n';
  permissions(viewer, std::filesystem::perms::owner_all);
  setenv("PATH", (home.path().string() + ":" + getenv("PATH")).c_str(), 1);

  demoClass::Open_Share_Sheet();
  for (int i = 0; i < 1000 && !exists(opened); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  std::string url;
  std::ifstream(opened) >> url;
  // The space and the semicolon in XDG_DATA_HOME must come out as %20 and %3B.
  EXPECT_THAT(url, AllOf(StartsWith("file:///"), EndsWith("/a%20b%3Bc/Zornik/Tandoloop/Image_Save.png")));
}

// As the share button saves it.
TEST_F(DesktopHostTest, SavesTheGamesOwnPictureWithoutTheWindowsMargins) {
  const Path file = home.path() / "title.png";
  set_log_sink([&](const LogLine& line) {
    if (line.text != "mainScreenTrue") return;
    EXPECT_TRUE(director().save_picture(*director().running_scene(), file));
    SDL_Event quit{SDL_QUIT};
    SDL_PushEvent(&quit);
  });
  host->run();
  const sdl::Pixels picture = sdl::decode_picture(file);
  ASSERT_TRUE(picture.surface);
  EXPECT_EQ(picture.surface->w, 768);
  EXPECT_EQ(picture.surface->h, 1024);
  const auto* pixels = static_cast<const Uint32*>(picture.surface->pixels);
  // The last index, 786431, is the bottom right pixel as long as rows have no padding. The mask
  // drops the top byte.
  for (const Uint32 corner : {pixels[0], pixels[768 * 1024 - 1]}) {
    EXPECT_NE(corner & 0xffffff, Uint32(kMargin.red << 16 | kMargin.green << 8 | kMargin.blue));
    EXPECT_NE(corner & 0xffffff, 0u);
  }
}

}  // namespace
}  // namespace tandoloop::test
