#pragma once

#include <cmath>

#include "engine/layer.h"
#include "engine/null_platform.h"
#include "support/headless_game.h"

namespace tandoloop::test {

// A picture of 150 by 150.
inline constexpr char kSquare[] = "Indication.png";

// Shows nothing, and has the pictures of a frame that is still to come ready when the test says so.
struct SlowRenderer : NullRenderer {
  bool ready_for(const Frame& frame) override {
    for (const Pass& pass : frame.passes) {
      for (const Quad& quad : pass.quads) asked_for.push_back(quad.texture->name());
    }
    return pictures_ready;
  }

  bool pictures_ready = true;
  // The pictures of every frame to come that it was asked about.
  std::vector<std::string> asked_for;
};

// The engine without the game, showing one empty scene of 768 by 1024 on a surface of the same size.
class BareEngine : public testing::Test {
 protected:
  BareEngine() {
    director().set_design_size(kDesignSize);
    input.set_surface_size(kDesignSize);
    director().push_scene(std::make_unique<Scene>());
    director().tick();
  }

  static Scene& scene() { return *director().running_scene(); }
  static Node* add_node() { return scene().add(std::make_unique<Node>()); }
  static void run_for(Seconds time) {
    for (long ticks = std::lround(time * 60); ticks > 0; --ticks) director().tick();
  }

  SlowRenderer renderer;
  NullMixer mixer;
  ScratchFolder folder;
  Engine engine{
      {.renderer = renderer, .mixer = mixer, .assets = assets_folder(), .writable_folder = folder.path()}};
  Input& input = engine.input;
};

}  // namespace tandoloop::test
