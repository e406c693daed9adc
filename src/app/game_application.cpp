/*
 * Ties the engine to its host and starts the game. The constructor only prepares the shared state;
 * the first start_renderer() brings the surface size and launches, and later ones restore the
 * renderer.
 */
#include "app/game_application.h"

#include "app/banner_room.h"
#include "app/design.h"
#include "app/game_state.h"
#include "app/google_analytics.h"
#include "app/language.h"
#include "app/scenes.h"
#include "app/sounds.h"
#include "build_settings.h"

namespace tandoloop {

GameApplication::GameApplication(Platform platform, JavaSide& java_side) : engine_(std::move(platform)) {
  // Must be set before launch(), whose tracker and language steps already call the Java side.
  JavaSide::current = &java_side;
  reset_game_state();
}

void GameApplication::start_renderer(Size surface) {
  // exchange() sets the flag and returns its old value, so only the first call sees false.
  if (std::exchange(launched_, true)) {
    engine_.platform.renderer.restore();
    engine_.notifications.post("event_come_to_foreground");
  } else {
    engine_.input.set_surface_size(surface);
    launch();
  }
}

void GameApplication::enter_background() {
  engine_.input.cancel_all_touches();
  engine_.director.pause();
  engine_.audio.pause();
}

void GameApplication::enter_foreground() {
  engine_.director.resume();
  engine_.audio.resume();
}

void GameApplication::launch() {
  GoogleAnalytics::setTrackerWithTrackingId(kTrackerId);
  engine_.director.set_design_size(kDesignSize);
  engine_.audio.play_music(kTitleMusic);
  engine_.audio.set_music_volume(1);
  settle_language_at_launch();
  // Comes before the first push_scene(), so that the hook and the stored height are ready for the
  // splash scene.
  reset_banner_room();
  engine_.director.set_frame_interval(1.0 / 60);
  engine_.director.push_scene(scenes::splash());
}

}  // namespace tandoloop
