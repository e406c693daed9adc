#pragma once

#include <random>

#include "engine/audio.h"
#include "engine/director.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/notifications.h"
#include "engine/store.h"
#include "engine/texture_cache.h"

namespace engine {

// The engine's services, on one platform. There is one engine at a time, used from one thread.
class Engine {
 public:
  explicit Engine(Platform on);
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The engine that was made last.
  static Engine& current();

  const Platform platform;
  std::mt19937 random;
  Notifications notifications;
  Store store;
  Audio audio;
  TextureCache textures;
  // After the others, since its scenes use them until they are gone.
  Director director;
  Input input;
};

inline const Platform& platform() { return Engine::current().platform; }
inline Store& store() { return Engine::current().store; }
inline Audio& audio() { return Engine::current().audio; }
inline TextureCache& textures() { return Engine::current().textures; }
inline Director& director() { return Engine::current().director; }

// The next 32 bits of the seeded random source.
inline std::uint32_t random_number() { return static_cast<std::uint32_t>(Engine::current().random()); }

}  // namespace engine
