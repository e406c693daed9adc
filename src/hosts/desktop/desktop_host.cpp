/*
 * Drives the game from a window's events and answers its Java calls. run() starts the renderer,
 * then gives one event after another to handle(), which passes on input and draws on frame events.
 * A quit event or the game's getInstance call clears running_, and the loop ends once the event in
 * hand is done.
 */
#include "hosts/desktop/desktop_host.h"

#include <cstdlib>

#include "app/demo_class.h"
#include "app/design.h"
#include "hosts/identity.h"

namespace tandoloop {
namespace {

// Takes the first variable that is set and not empty, up to the first separator: `de_AT.UTF-8`
// gives `de`, and the list `fr:en` gives `fr`.
std::string locale_language() {
  for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    const std::string locale = value ? value : "";
    if (!locale.empty()) return locale.substr(0, locale.find_first_of("_.@:"));
  }
  return "en";
}

}  // namespace

DesktopHost::DesktopHost(const Options& options, const Path& program_folder)
    : machine_({kMaker, kTitle, kDesignSize, options.size, program_folder, kMargin}),
      app_(machine_.platform(locale_language), *this),
      banner_(options.banner) {}

void DesktopHost::run() {
  app_.start_renderer(machine_.events().surface());
  while (running_) handle(machine_.events().next());
}

// There are no ads, no other games and no analytics here: those calls only reach the log.
bool DesktopHost::call(const JavaCall& call) {
  log_tagged("host", call.argument ? call.method + " " + *call.argument : call.method);
  if (call.method == "getInstance") {
    running_ = false;
  } else if (call.method == "SaveImageAndroidJNI") {
    machine_.show_file(call.argument.value());
    // Runs before call() returns, so the game gets its answer while it is still inside its own
    // request.
    demoClass::saveShareCallback();
  }
  return true;
}

void DesktopHost::handle(const sdl::Event& event) {
  Input& input = app_.engine().input;
  switch (event.kind) {
    using enum sdl::Event::Kind;
    case kFrame: return draw_frame(event.elapsed);
    case kTouchBegan: return input.touch_began(event.finger, event.at);
    case kTouchMoved: return input.touch_moved(event.finger, event.at);
    case kTouchEnded: return input.touch_ended(event.finger, event.at);
    case kFocusLost: return input.cancel_all_touches();
    case kBackKey: return input.back_key_pressed();
    case kBackground: return app_.enter_background();
    case kForeground: return app_.enter_foreground();
    case kContextLost: return app_.start_renderer(machine_.events().surface());
    case kQuit: running_ = false;
  }
}

void DesktopHost::draw_frame(Seconds elapsed) {
  director().advance(elapsed);
  // The report waits for the first frame whose advance() leaves a scene running, and reset() keeps
  // later frames from repeating it.
  if (banner_ && director().running_scene()) {
    demoClass::ScaleMyView(std::to_string(*banner_));
    banner_.reset();
  }
  director().draw();
}

}  // namespace tandoloop
