/*
 * Keeps scenes clear of a banner by scaling their height toward the opposite edge. The ratio and
 * the banner's edge sit in the engine's store, so they outlast a scene: make_room_for_banner()
 * writes the ratio, and pass_room_on() gives it to the next scene. reset_banner_room() has to run
 * first, since it fills the store and installs that hook.
 */
#include "app/banner_room.h"

#include <cmath>

#include "engine/actions.h"
#include "engine/engine.h"

namespace tandoloop {
namespace {

using namespace engine;

constexpr char kRatioKey[] = "Scale_Ratio";
constexpr char kAtBottomKey[] = "Ad_Gravity_Bottom";

void pin_away_from_banner(Scene& scene) {
  scene.set_anchor({0.5, store().get_bool(kAtBottomKey) ? 1.f : 0.f});
}

// The outgoing scene goes back to full height: a transition shows it through its own scale.
void pass_room_on(Scene* outgoing, Scene& incoming) {
  if (outgoing) {
    outgoing->stop_actions();
    outgoing->set_scale(1);
  }
  pin_away_from_banner(incoming);
  incoming.set_scale({1, store().get_float(kRatioKey)});
}

}  // namespace

void reset_banner_room() {
  store().set_float(kRatioKey, 1);
  store().set_bool(kAtBottomKey, true);
  store().flush();
  director().set_change_hook(pass_room_on);
}

void make_room_for_banner(float percent) {
  Scene* scene = director().running_scene();
  if (!scene) return;

  if (!store().get_bool(kAtBottomKey)) log_debug("Scale :e %f", percent);
  pin_away_from_banner(*scene);
  // 90 percent becomes 0.9 + 0.01, a ratio of 0.91.
  const auto ratio = static_cast<float>(std::abs(percent / 100 + 0.01));
  log_debug("Scale : %f", ratio);
  // A repeated report of the same height ends here, before a new action or a write to the store.
  if (ratio == scene->scale().y) return;

  scene->run(scale_to(0.5, {1, ratio}));
  store().set_float(kRatioKey, ratio);
  store().flush();
  log_debug("Scale : %f", store().get_float(kRatioKey));
}

}  // namespace tandoloop
