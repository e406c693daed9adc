#pragma once

#include <gmock/gmock.h>

#include "app/design.h"
#include "app/game_application.h"
#include "support/assets_folder.h"
#include "support/recorders.h"
#include "support/scratch_folder.h"

namespace tandoloop::test {

// One picture on the screen.
struct Sight {
  std::string picture;
  Quad quad;
  // The upright box around it, in window coordinates.
  Rect box;

  Point centre() const { return box.centre(); }
  int opacity() const { return quad.opacity; }
  // Where a pixel of the picture, counted from its top left corner as in a drawing program, is on the screen.
  Point where(Point pixel) const;
};

struct Launch {
  unsigned seed = 1;
  std::string language = "en";
  // A folder of the test's own, for what must outlast a restart.
  Path writable_folder;
  Path assets = assets_folder();
  // Draws with the real renderer, off screen, in place of the null one.
  bool real_renderer = false;
  // With it, a frame to come gets the real time that its pictures take to decode, as a player's frames do
  // (the clock's ticks take none), so that a scene that comes in shows in its first frame.
  bool waits_for_pictures = false;
  // Warnings fail the test unless it says that it expects some.
  bool expects_warnings = false;
};

// The whole game, launched on a stepped clock, with no window and no sound. Its surface is 768 by 1024.
class HeadlessGame {
 public:
  explicit HeadlessGame(const Launch& launch = {});
  ~HeadlessGame();

  // Goes straight to a scene, past the menus.
  void open(ScenePtr scene);
  // Lets game time pass.
  void wait(Seconds time);
  void tick();
  // Waits for something to come true, and says whether it did in time.
  bool wait_until(const std::function<bool()>& condition, Seconds limit = 10);
  bool wait_to_see(const std::string& picture, Seconds limit = 10);

  // Every picture on the screen, back to front. Pictures that others cover are among them.
  std::vector<Sight> sights();
  std::vector<Sight> sights(const std::string& picture);
  // The foremost showing of a picture.
  std::optional<Sight> sight(const std::string& picture);
  bool sees(const std::string& picture) { return sight(picture).has_value(); }

  // With TANDOLOOP_SHOTS set to a folder, saves the screen there as `name`.png; otherwise does nothing.
  void snapshot(const std::string& name);

  // The spoken lines that were started, in order.
  Names voice_lines() const;

  GameApplication& app() { return app_; }

  // Runs after every tick, for whoever acts or watches beside the player.
  std::function<void()> each_tick;
  // Told of every tick and of everything that the players and the toddler give the game, a line each, as
  // "tick", "press FINGER X Y" with the pixel on the surface, "back" or "background": a tape that plays the
  // same game again.
  std::function<void(const std::string& line)> on_input;
  void note(const std::string& line) {
    if (on_input) on_input(line);
  }

  RecordingMixer mixer;
  RecordingJavaSide java;
  Names log;
  Names warnings;
  Names message_boxes;

 private:
  Platform platform_for(const Launch& launch);

  // Hears the log from before the game starts, so that what it says as it starts counts too.
  struct Listener {
    explicit Listener(HeadlessGame& game);
  };

  bool expects_warnings_;
  Listener listener_{*this};
  ScratchFolder scratch_;
  std::unique_ptr<Renderer> renderer_;
  GameApplication app_;
};

// Matches a point within `tolerance` of another.
testing::Matcher<Point> IsNear(Point expected, float tolerance = 0.5);

}  // namespace tandoloop::test

namespace engine {
inline std::ostream& operator<<(std::ostream& out, Point p) {
  return out << '(' << p.x << ", " << p.y << ')';
}
}  // namespace engine
