#pragma once

#include <optional>

#include "engine/platform.h"
#include "engine/texture_cache.h"
#include "engine/transition.h"

namespace engine {

// Keeps the stack of scenes and the clock, and hands frames to the renderer.
class Director {
 public:
  // Called as a scene is replaced in or pushed, with the one it takes over from, if any.
  using ChangeHook = std::function<void(Scene* outgoing, Scene& incoming)>;

  Director(Renderer& renderer, TextureCache& textures) : renderer_(renderer), textures_(textures) {}

  // The size that the game lays itself out for. It is stretched to fit the surface exactly.
  Size design_size() const { return design_size_; }
  void set_design_size(Size size) { design_size_ = size; }
  Seconds frame_interval() const { return frame_interval_; }
  void set_frame_interval(Seconds interval) { frame_interval_ = interval; }

  // A change that is asked for happens before the next tick, and the last request wins. Until the pictures
  // of the scene that comes in are ready, for a moment at most, the screen shows what it showed before: the
  // scene that was replaced or covered, standing still, or the transition without the incoming scene. The
  // game itself goes on as if they were there.
  void replace_scene(ScenePtr scene, Transition transition = {});
  // The covered scene stands still until it is on top again.
  void push_scene(ScenePtr scene);
  void pop_scene();
  // Destroys the scenes under the running one.
  void drop_covered_scenes();
  // Has the pictures of a node that is about to come in decoded meanwhile, as they will be once it shows in
  // full.
  void foresee(const Node& node);
  void set_change_hook(ChangeHook hook) { change_hook_ = std::move(hook); }

  // The top of the stack, which may be a transition; null before the first tick.
  Scene* running_scene() const { return stack_.empty() ? nullptr : stack_.back().get(); }
  // The scene that touches and keys go to; null while paused, while a change is waiting, and while the
  // running scene waits off the screen for its pictures, so that nothing reaches a scene before it shows.
  Scene* listening_scene() const { return paused_ || request_ || stand_in_ ? nullptr : running_scene(); }
  // Whether the running scene is kept off the screen meanwhile.
  bool running_scene_waits() const { return stand_in_ != nullptr; }

  // Runs the ticks that real time has made due, a few at most after a stall. Gives their number.
  int advance(Seconds elapsed);
  // One fixed step of the game.
  void tick();
  // Stops the clock, until resume().
  void pause() { paused_ = true; }
  void resume() { paused_ = false; }
  bool paused() const { return paused_; }

  // What the screen shows now.
  Frame compose() const;
  void draw() { renderer_.present(compose()); }
  // Draws one node with its children, but without its ancestors' scaling, into a window-sized PNG file.
  // The file is replaced as a whole or not at all.
  bool save_picture(const Node& node, const Path& file);

 private:
  struct Request {
    enum class Kind { kReplace, kPush, kPop };

    Kind kind;
    ScenePtr scene;
    Transition transition;
    // The scene has shown already, as a transition's.
    bool shown = false;
  };

  void change_scenes();
  void carry_out(Request request);
  // Shows the incoming scene once its pictures are ready, or once it has waited long enough.
  void look_ahead();
  bool ready_to_show(const Scene& scene) const;

  Renderer& renderer_;
  TextureCache& textures_;
  Size design_size_;
  Seconds frame_interval_ = 1.0 / 60;
  Seconds backlog_ = 0;
  bool paused_ = false;
  ChangeHook change_hook_;
  std::vector<ScenePtr> stack_;
  std::optional<Request> request_;
  // How long the running scene, or the one that its transition brings in, has waited for its pictures.
  Seconds waited_ = 0;
  // What shows in place of the running scene meanwhile, if anything: the scene that it covers, or `leaving_`.
  const Scene* stand_in_ = nullptr;
  // The scene that it replaced, which lives on until then.
  ScenePtr leaving_;
};

}  // namespace engine
