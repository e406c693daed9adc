/*
 * Turns the quads of a pass into textured pieces in surface pixels and feeds them to a canvas. A
 * full paint starts at the last quad that hides all before it, or else on black, and then goes
 * through the later quads in order. Each is cropped to its window, split into its picture's
 * patches where that works, and handed over with a blend mode and a scale mode. The clip box is
 * kept in a member while a paint runs, since the pieces are measured against it, and the canvas is
 * flushed before the renderer's clip is lifted.
 */
#include "engine/sdl/painter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::sdl {
namespace {

int rounded(float value) { return static_cast<int>(std::lround(value)); }

// Compares edges exactly, so the slightest turn fails. A mirrored quad passes.
bool quad_is_upright(const Quad& quad) {
  const auto [lower_left, lower_right, upper_right, upper_left] = quad.corners;
  return lower_left.y == lower_right.y && upper_left.y == upper_right.y && lower_left.x == upper_left.x &&
         lower_right.x == upper_right.x;
}

bool covers(const Quad& quad, const Rect& box) {
  const auto [lower_left, lower_right, upper_right, upper_left] = quad.corners;
  return quad_is_upright(quad) && lower_left.x <= box.x && lower_left.y <= box.y &&
         upper_right.x >= box.right() && upper_right.y >= box.top();
}

// The corners of the part of a quad that shows `region` of its picture, with their places in the image's
// texture. Nothing where the region is outside the quad's window.
std::optional<Corners> crop(const Quad& quad, const SDL_FRect& region, const Image& image,
                            const Transform& to_surface) {
  // The window and the region are both in the picture's units, with y running down.
  const Rect& window = quad.window;
  const float left = std::max(window.x, region.x),
              right = std::min(window.x + window.width, region.x + region.w);
  const float top = std::max(window.y, region.y),
              bottom = std::min(window.y + window.height, region.y + region.h);
  if (left >= right || top >= bottom) return std::nullopt;

  const auto [lower_left, lower_right, upper_right, upper_left] = quad.corners;
  // Takes (0, 0) to the quad's upper left corner, (1, 0) to its upper right and (0, 1) to its
  // lower left, then on to pixels. Fractions of the window thus land rightly on a turned quad too.
  const Transform place =
      to_surface * Transform{upper_right - upper_left, lower_left - upper_left, upper_left};
  const SDL_FRect &part = image.part, &in_texture = image.in_texture;
  const auto vertex = [&](float x, float y) {
    const Point at = place(Point{(x - window.x) / window.width, (y - window.y) / window.height});
    return SDL_Vertex{{at.x, at.y},
                      {quad.color.red, quad.color.green, quad.color.blue, quad.opacity},
                      {in_texture.x + (x - part.x) / part.w * in_texture.w,
                       in_texture.y + (y - part.y) / part.h * in_texture.h}};
  };
  // The order of a quad's own corners, which the functions below rely on when they unpack them.
  return std::array{vertex(left, bottom), vertex(right, bottom), vertex(right, top), vertex(left, top)};
}

// Whether each pixel of a piece shows the one texel whose centre lies on its own: the piece is upright, as
// large as its part of the texture, and on whole pixels and whole texels.
bool lands_on_texels(const Corners& corners, const Image& image) {
  const auto [lower_left, lower_right, upper_right, upper_left] = corners;
  // The texture's size in texels: a part 64 wide that takes up 0.25 of the texture makes it 256
  // wide.
  const SDL_FPoint texture{image.part.w / image.in_texture.w, image.part.h / image.in_texture.h};
  const auto whole = [](float value) { return std::abs(value - std::round(value)) < 1e-3f; };
  const auto same = [](float one, float other) { return std::abs(one - other) < 1e-3f; };
  // The differences keep their signs, so a mirrored piece fails. Once the sizes match, the upper
  // left corner alone settles how the rest lines up.
  return is_upright(corners) &&
         same(upper_right.position.x - upper_left.position.x,
              (upper_right.tex_coord.x - upper_left.tex_coord.x) * texture.x) &&
         same(lower_left.position.y - upper_left.position.y,
              (lower_left.tex_coord.y - upper_left.tex_coord.y) * texture.y) &&
         whole(upper_left.position.x) && whole(upper_left.position.y) &&
         whole(upper_left.tex_coord.x * texture.x) && whole(upper_left.tex_coord.y * texture.y);
}

SDL_FRect to_float(const SDL_Rect& box) { return {float(box.x), float(box.y), float(box.w), float(box.h)}; }

// The pixels of a clip box that a quad covers: exactly for an upright quad, near enough for a turned one.
double area_within(const Corners& corners, const SDL_Rect& clip) {
  const auto [lower_left, lower_right, upper_right, upper_left] = corners;
  const auto [left, right] = std::minmax(
      {lower_left.position.x, lower_right.position.x, upper_right.position.x, upper_left.position.x});
  const auto [top, bottom] = std::minmax(
      {lower_left.position.y, lower_right.position.y, upper_right.position.y, upper_left.position.y});
  const double box = (double(right) - left) * (double(bottom) - top);
  // A piece with no extent would divide by zero below.
  if (box <= 0) return 0;
  const double across_x = upper_right.position.x - upper_left.position.x,
               across_y = upper_right.position.y - upper_left.position.y,
               down_x = lower_left.position.x - upper_left.position.x,
               down_y = lower_left.position.y - upper_left.position.y;
  const double width = std::min<double>(right, clip.x + clip.w) - std::max<double>(left, clip.x);
  const double height = std::min<double>(bottom, clip.y + clip.h) - std::max<double>(top, clip.y);
  if (width <= 0 || height <= 0) return 0;
  // The cross product is the piece's own area, scaled by the share of its bounding box that lies
  // in the clip. For an upright piece of 100 by 50 with 40 by 50 inside, that is 5000 * 2000 /
  // 5000, or 2000.
  return std::abs(across_x * down_y - across_y * down_x) * width * height / box;
}

}  // namespace

// Design units run up from the bottom and pixels down from the top, hence the negative height and
// the origin at the surface's lower edge. On a 1280 by 720 surface at the origin, design (0, 0)
// lands on (0, 720).
Painter::Painter(SDL_Renderer& renderer, const Gallery& gallery, Size design, const SDL_Rect& surface)
    : gallery_(gallery),
      surface_(surface),
      to_surface_{{surface.w / design.width, 0},
                  {0, -surface.h / design.height},
                  {float(surface.x), float(surface.y + surface.h)}},
      canvas_(Canvas::for_renderer(renderer, tally_)),
      renderer_(renderer) {}

void Painter::paint_within(const Pass& pass, const Rect& box) {
  // Out to whole pixels, and one more on each side, so that the box holds all pixels that a quad inside it
  // reaches.
  const Rect pixels = to_surface_(box);
  const int left = int(std::floor(pixels.x)) - 1, top = int(std::floor(pixels.y)) - 1;
  // Edges at 10.3 and 20.2 give a left of 9 and a width of 22 - 9, or 13.
  const SDL_Rect around{left, top, int(std::ceil(pixels.right())) + 1 - left,
                        int(std::ceil(pixels.top())) + 1 - top};
  const SDL_Rect whole = clip_of(pass);
  SDL_Rect clip{};
  // The backdrop is still judged by the pass's full clip box, so it is the same quad as in a full
  // paint.
  if (SDL_IntersectRect(&whole, &around, &clip))
    paint_quads(pass, std::vector<bool>(pass.quads.size(), true), true, clip);
}

void Painter::paint_quads(const Pass& pass, const std::vector<bool>& chosen, bool marked,
                          const SDL_Rect& clip) {
  if (SDL_RectEmpty(&clip)) return;
  // add_piece measures against this, so it has to be set before the first cut.
  clip_ = clip;
  SDL_RenderSetClipRect(&renderer_, &clip);
  // A quad past the end of `chosen` counts as unmarked. With marks {true, false} and three quads,
  // a marked paint draws the first and an unmarked one the other two.
  const auto paints = [&](std::size_t index) { return (index < chosen.size() && chosen[index]) == marked; };

  std::size_t first = 0;
  if (marked) {
    // Nothing behind a backdrop is drawn: without a graphics card, each screenful of pixels counts.
    const std::optional<std::size_t> backdrop = backdrop_of(pass);
    // A backdrop that isn't among the quads to paint can't stand in for the black, which is then
    // laid down first.
    if (backdrop && paints(*backdrop)) {
      first = *backdrop;
    } else {
      SDL_SetRenderDrawBlendMode(&renderer_, SDL_BLENDMODE_NONE);
      SDL_SetRenderDrawColor(&renderer_, 0, 0, 0, 255);
      SDL_RenderFillRect(&renderer_, &clip);
      tally_.covered += double(clip.w) * clip.h;
    }
  }
  for (std::size_t index = first; index < pass.quads.size(); ++index) {
    if (paints(index)) cut(pass.quads[index]);
  }
  // Has to come before the clip is lifted, or pieces still waiting could draw outside it.
  canvas_->flush();
  SDL_RenderSetClipRect(&renderer_, nullptr);
}

void Painter::copy(const Pass& pass, SDL_Texture& texture, float opacity) {
  const SDL_Rect clip = clip_of(pass);
  if (!SDL_RectEmpty(&clip)) canvas_->copy(texture, clip, opacity);
}

void Painter::paint_over(const Pass& pass, SDL_Texture& held, const std::vector<bool>& chosen) {
  const SDL_Rect clip = clip_of(pass);
  if (SDL_RectEmpty(&clip)) return;
  // Comes before the quads, which go on top of it. paint_others neither looks for a backdrop nor
  // fills with black, so the held picture stays where no quad is.
  canvas_->lay_under(held, clip);
  paint_others(pass, chosen);
}

std::optional<std::size_t> Painter::backdrop_of(const Pass& pass) const {
  const auto backdrop = std::find_if(pass.quads.rbegin(), pass.quads.rend(), [&](const Quad& quad) {
    return covers(quad, pass.clip) && is_solid(quad);
  });
  if (backdrop == pass.quads.rend()) return std::nullopt;
  // Turns the reverse iterator into a place from the front: the second from the end of five quads
  // gives 5 - 1 - 1, or 3.
  return pass.quads.rend() - backdrop - 1;
}

SDL_Rect Painter::to_pixels(const Rect& box) const {
  const Rect pixels = to_surface_(box);
  // Rounds the edges and not the size, so boxes that share an edge neither overlap nor leave a
  // gap. Edges at 10.4 and 20.6 give x 10 and width 11.
  const int x = rounded(pixels.x), y = rounded(pixels.y);
  return {x, y, rounded(pixels.right()) - x, rounded(pixels.top()) - y};
}

SDL_Rect Painter::clip_of(const Pass& pass) const {
  const SDL_Rect whole = to_pixels(pass.clip);
  SDL_Rect shown{};
  // Without an overlap it gives an empty box, which callers take as nothing to paint.
  return SDL_IntersectRect(&whole, &surface_, &shown) ? shown : SDL_Rect{};
}

bool Painter::is_solid(const Quad& quad) const {
  if (quad.opacity < 255) return false;
  // A window that reaches past the picture would leave part of the quad undrawn. One that is
  // smaller is turned down as well, at the cost of a missed backdrop.
  return !quad.texture || (gallery_[*quad.texture].opaque && quad.window == Rect::of(quad.texture->size()));
}

void Painter::cut(const Quad& quad) {
  static const Image kPlain{.part = {0, 0, 1, 1}};
  const Image& image = quad.texture ? gallery_[*quad.texture] : kPlain;
  Quad shown = quad;
  // A plain colour is handled as a picture of one unit square, so that cropping keeps the whole
  // quad.
  if (!quad.texture) shown.window = {0, 0, 1, 1};
  const bool faded = quad.opacity < 255;
  // Patches of a turned quad would meet on slanted edges, where rounding may leave a pixel out or draw it
  // twice.
  if (!canvas_->draws_patches() || image.patches.empty() || !quad_is_upright(quad)) {
    // An opaque picture is opaque in all its patches, and a small one is blended whatever it is.
    const bool copies =
        !faded &&
        (!quad.texture || (!image.patches.empty() && std::ranges::all_of(image.patches, &Patch::opaque)));
    add_piece(shown, image.part, image, copies ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    return;
  }
  // Stretches of the picture that are clear have no patch, so nothing is spent on them.
  for (const Patch& patch : image.patches) {
    add_piece(shown, to_float(patch.box), image,
              patch.opaque && !faded ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  }
}

void Painter::add_piece(const Quad& quad, const SDL_FRect& region, const Image& image, SDL_BlendMode blend) {
  const std::optional<Corners> corners = crop(quad, region, image, to_surface_);
  if (!corners) return;
  const double area = area_within(*corners, clip_);
  // Outside the clip box, it would draw nothing.
  if (area <= 0) return;
  // Where pixels and texels line up, filtering would change nothing, so the nearest texel will do.
  const Brush wanted{
      image.texture, blend,
      image.texture && lands_on_texels(*corners, image) ? SDL_ScaleModeNearest : SDL_ScaleModeLinear};
  const Brush brush = canvas_->add(wanted, *corners, image, clip_);
  // The counts go by the brush that the canvas gives back, not the one asked for. They overlap: a
  // blended piece that is also filtered adds to both.
  tally_.covered += area;
  if (brush.blend != SDL_BLENDMODE_NONE) tally_.blended += area;
  if (brush.texture && brush.scale == SDL_ScaleModeLinear) tally_.filtered += area;
  if (brush.blend == SDL_BLENDMODE_NONE && is_upright(*corners)) tally_.hiding += area;
}

}  // namespace engine::sdl
