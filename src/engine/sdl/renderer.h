#pragma once

#include "engine/sdl/gallery.h"
#include "engine/sdl/painter.h"
#include "engine/sdl/underlay.h"
#include "engine/sdl/window.h"

namespace engine::sdl {

// How the last frame was drawn.
struct FrameReport {
  Tally tally;
  // Pictures decoded for it, and the time that it waited for them.
  int pictures = 0;
  double decoding_ms = 0;
};

// Draws in a window: through OpenGL or OpenGL ES where there is one, and in software where there isn't.
class WindowRenderer : public Renderer {
 public:
  // The window must outlive the renderer, which fills its margins with `margin`. Throws Error when nothing
  // can draw in it.
  WindowRenderer(const Window& window, Color margin) : window_(window), margin_(margin) { open(); }

  std::unique_ptr<Texture> load(const Path& file, Size size) override { return gallery_.add(file, size); }
  void present(const Frame& frame) override;
  bool ready_for(const Frame& frame) override { return gallery_.ready_for(frame, *renderer_); }
  bool save_png(const Frame& frame, const Path& file) override;
  void restore() override;
  const FrameReport& last_frame() const { return last_frame_; }

 private:
  void open();
  // Draws a frame on `target`, which is `size` pixels, in the `picture` box of them; null for the window.
  void draw(const Frame& frame, SDL_Texture* target, SDL_Point size, const SDL_Rect& picture);
  // The stages of drawing, in turn.
  void prepare(const Frame& frame);
  void clear(SDL_Point size, const SDL_Rect& picture, bool covered);
  void paint(const Frame& frame, Painter& painter);
  void fade(const Pass& pass, Painter& painter);

  const Window& window_;
  Color margin_;
  RendererHandle renderer_;
  Gallery gallery_;
  Scratch scratch_;
  Underlay underlay_;
  // The last pass that faded, and where and with which pictures it was painted in the scratch texture.
  struct Faded {
    std::vector<Quad> quads;
    Place place;
  } faded_;
  FrameReport last_frame_;
};

// The same renderer in a window that nobody sees. It needs no display.
std::unique_ptr<Renderer> make_off_screen_renderer(Size size);

}  // namespace engine::sdl
