/*
 * Maps a quad's corners into the window, and leaves out quads that are fully transparent, without
 * extent or outside the clip.
 */
#include "engine/frame.h"

namespace engine {

void Pass::add(Quad quad, const Rect& area, const Transform& to_window) {
  const Rect box = to_window(area);
  if (quad.opacity == 0 || box.width == 0 || box.height == 0 || !box.intersects(clip)) return;
  quad.corners = {to_window(Point{area.x, area.y}), to_window(Point{area.right(), area.y}),
                  to_window(Point{area.right(), area.top()}), to_window(Point{area.x, area.top()})};
  quads.push_back(quad);
}

}  // namespace engine
