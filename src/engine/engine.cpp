/*
 * Builds the services from the platform that the engine now owns, and records the newest engine
 * for current(), which needs one to have been made.
 */
#include "engine/engine.h"

namespace engine {
namespace {

Engine* current_engine = nullptr;

}  // namespace

Engine::Engine(Platform on)
    : platform(std::move(on)),
      random(platform.seed),
      store(platform.writable_folder.empty() ? Path() : platform.writable_folder / "store.txt"),
      audio(platform.mixer, platform.assets / "sounds"),
      textures(platform.renderer, platform.assets / "pictures"),
      director(platform.renderer, textures),
      input(director) {
  current_engine = this;
}

Engine& Engine::current() { return *current_engine; }

}  // namespace engine
