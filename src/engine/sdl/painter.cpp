#include "engine/sdl/painter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::sdl {
namespace {

bool is_software(SDL_Renderer& renderer) {
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(&renderer, &info);
  return info.flags & SDL_RENDERER_SOFTWARE;
}

int rounded(float value) { return static_cast<int>(std::lround(value)); }

bool is_upright(const Quad& quad) {
  const auto [lower_left, lower_right, upper_right, upper_left] = quad.corners;
  return lower_left.y == lower_right.y && upper_left.y == upper_right.y && lower_left.x == upper_left.x &&
         lower_right.x == upper_right.x;
}

bool covers(const Quad& quad, const Rect& box) {
  const auto [lower_left, lower_right, upper_right, upper_left] = quad.corners;
  return is_upright(quad) && lower_left.x <= box.x && lower_left.y <= box.y && upper_right.x >= box.right() &&
         upper_right.y >= box.top();
}

// The corners of the part of a quad that shows `region` of its picture, with their places in the image's
// texture. Nothing where the region is outside the quad's window.
std::optional<std::array<SDL_Vertex, 4>> crop(const Quad& quad, const SDL_FRect& region, const Image& image,
                                              const Transform& to_surface) {
  const Rect& window = quad.window;
  const float left = std::max(window.x, region.x),
              right = std::min(window.x + window.width, region.x + region.w);
  const float top = std::max(window.y, region.y),
              bottom = std::min(window.y + window.height, region.y + region.h);
  if (left >= right || top >= bottom) return std::nullopt;

  const auto [lower_left, lower_right, upper_right, upper_left] = quad.corners;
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
  return std::array{vertex(left, bottom), vertex(right, bottom), vertex(right, top), vertex(left, top)};
}

// Without a graphics card, a call to draw costs about 40 microseconds: about what blending 80,000 pixels more
// does, or filtering 45,000 that could be copied. A piece of fewer pixels is blended or filtered in place of
// a call of its own.
constexpr float kSmallPiece = 200 * 200;

// Whether a piece's edges run along the surface's rows and columns.
bool is_upright(const std::array<SDL_Vertex, 4>& corners) {
  const auto [lower_left, lower_right, upper_right, upper_left] = corners;
  return lower_left.position.x == upper_left.position.x && lower_right.position.x == upper_right.position.x &&
         lower_left.position.y == lower_right.position.y && upper_left.position.y == upper_right.position.y;
}

// Whether each pixel of a piece shows the one texel whose centre lies on its own: the piece is upright, as
// large as its part of the texture, and on whole pixels and whole texels.
bool lands_on_texels(const std::array<SDL_Vertex, 4>& corners, const Image& image) {
  const auto [lower_left, lower_right, upper_right, upper_left] = corners;
  const SDL_FPoint texture{image.part.w / image.in_texture.w, image.part.h / image.in_texture.h};
  const auto whole = [](float value) { return std::abs(value - std::round(value)) < 1e-3f; };
  const auto same = [](float one, float other) { return std::abs(one - other) < 1e-3f; };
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
double area_within(const std::array<SDL_Vertex, 4>& corners, const SDL_Rect& clip) {
  const auto [lower_left, lower_right, upper_right, upper_left] = corners;
  const auto [left, right] = std::minmax(
      {lower_left.position.x, lower_right.position.x, upper_right.position.x, upper_left.position.x});
  const auto [top, bottom] = std::minmax(
      {lower_left.position.y, lower_right.position.y, upper_right.position.y, upper_left.position.y});
  const double box = (double(right) - left) * (double(bottom) - top);
  if (box <= 0) return 0;
  const double across_x = upper_right.position.x - upper_left.position.x,
               across_y = upper_right.position.y - upper_left.position.y,
               down_x = lower_left.position.x - upper_left.position.x,
               down_y = lower_left.position.y - upper_left.position.y;
  const double width = std::min<double>(right, clip.x + clip.w) - std::max<double>(left, clip.x);
  const double height = std::min<double>(bottom, clip.y + clip.h) - std::max<double>(top, clip.y);
  if (width <= 0 || height <= 0) return 0;
  return std::abs(across_x * down_y - across_y * down_x) * width * height / box;
}

// The pixels that lie whole inside an upright piece and inside `clip`: those that the piece paints, whichever
// way its edges are rounded.
SDL_Rect pixels_inside(const std::array<SDL_Vertex, 4>& corners, const SDL_Rect& clip) {
  const auto [left, right] = std::minmax(corners[0].position.x, corners[2].position.x);
  const auto [top, bottom] = std::minmax(corners[0].position.y, corners[2].position.y);
  const int x = int(std::ceil(left)), y = int(std::ceil(top));
  const SDL_Rect inside{x, y, int(std::floor(right)) - x, int(std::floor(bottom)) - y};
  SDL_Rect both{};
  return SDL_IntersectRect(&inside, &clip, &both) ? both : SDL_Rect{};
}

// A box of pixels without the largest of the `covered` boxes, as rectangles row by row. Those past the
// largest few cover little more and would cut the rest into many more rectangles.
std::vector<SDL_Rect> uncovered(const SDL_Rect& box, std::vector<SDL_Rect> covered) {
  constexpr std::size_t kMostCovers = 8;
  std::ranges::sort(covered, std::greater{}, [](const SDL_Rect& one) { return one.w * one.h; });
  if (covered.size() > kMostCovers) covered.resize(kMostCovers);
  // The box is cut into cells along every edge of a covered box, and the cells that none covers are joined
  // along each row.
  std::vector<int> xs{box.x, box.x + box.w}, ys{box.y, box.y + box.h};
  for (const SDL_Rect& one : covered) {
    xs.insert(xs.end(),
              {std::clamp(one.x, box.x, box.x + box.w), std::clamp(one.x + one.w, box.x, box.x + box.w)});
    ys.insert(ys.end(),
              {std::clamp(one.y, box.y, box.y + box.h), std::clamp(one.y + one.h, box.y, box.y + box.h)});
  }
  for (std::vector<int>* edges : {&xs, &ys}) {
    std::ranges::sort(*edges);
    edges->erase(std::ranges::unique(*edges).begin(), edges->end());
  }
  std::vector<SDL_Rect> parts;
  for (std::size_t row = 0; row + 1 < ys.size(); ++row) {
    const int top = ys[row], height = ys[row + 1] - top;
    // Where the cells that none covers begin, while there are such; the box's right edge ends them as a
    // covered cell does.
    std::size_t start = xs.size();
    for (std::size_t column = 0; column < xs.size(); ++column) {
      const SDL_Point cell{xs[column], top};
      const bool hidden = column + 1 == xs.size() || std::ranges::any_of(covered, [&](const SDL_Rect& one) {
                            return SDL_PointInRect(&cell, &one);
                          });
      if (!hidden && start == xs.size()) start = column;
      if (hidden && start != xs.size()) {
        parts.push_back({xs[start], top, xs[column] - xs[start], height});
        start = xs.size();
      }
    }
  }
  return parts;
}

}  // namespace

TextureHandle target_of(SDL_Renderer& renderer, SDL_Point size) {
  return TextureHandle(
      SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET, size.x, size.y));
}

void Scratch::use(SDL_Renderer& renderer, SDL_Point size) {
  if (&renderer == renderer_ && size.x == size_.x && size.y == size_.y) return;
  reset();
  renderer_ = &renderer;
  size_ = size;
}

bool Scratch::paint_in(Borrower borrower, const std::function<void()>& paint) {
  borrower_ = borrower;
  if (!texture_) texture_ = target_of(*renderer_, size_);
  SDL_Texture* const target = SDL_GetRenderTarget(renderer_);
  if (!texture_ || SDL_SetRenderTarget(renderer_, texture_.get()) != 0) return false;
  paint();
  SDL_SetRenderTarget(renderer_, target);
  return true;
}

Painter::Painter(SDL_Renderer& renderer, const Gallery& gallery, Size design, const SDL_Rect& surface)
    : renderer_(renderer),
      gallery_(gallery),
      surface_(surface),
      to_surface_{{surface.w / design.width, 0},
                  {0, -surface.h / design.height},
                  {float(surface.x), float(surface.y + surface.h)}},
      software_(is_software(renderer)) {}

void Painter::paint_within(const Pass& pass, const Rect& box) {
  // Out to whole pixels, and one more on each side, so that the box holds all pixels that a quad inside it
  // reaches.
  const Rect pixels = to_surface_(box);
  const int left = int(std::floor(pixels.x)) - 1, top = int(std::floor(pixels.y)) - 1;
  const SDL_Rect around{left, top, int(std::ceil(pixels.right())) + 1 - left,
                        int(std::ceil(pixels.top())) + 1 - top};
  const SDL_Rect whole = clip_of(pass);
  SDL_Rect clip{};
  if (SDL_IntersectRect(&whole, &around, &clip))
    paint(pass, std::vector<bool>(pass.quads.size(), true), true, clip);
}

void Painter::paint(const Pass& pass, const std::vector<bool>& chosen, bool marked, const SDL_Rect& clip) {
  if (SDL_RectEmpty(&clip)) return;
  clip_ = clip;
  SDL_RenderSetClipRect(&renderer_, &clip);
  const auto paints = [&](std::size_t index) { return (index < chosen.size() && chosen[index]) == marked; };

  std::size_t first = 0;
  if (marked) {
    // Nothing behind a backdrop is drawn: without a graphics card, each screenful of pixels counts.
    const std::optional<std::size_t> backdrop = backdrop_of(pass);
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
    if (paints(index)) paint(pass.quads[index]);
  }
  flush();
  SDL_RenderSetClipRect(&renderer_, nullptr);
}

void Painter::copy(const Pass& pass, SDL_Texture& texture, float opacity) {
  const SDL_Rect clip = clip_of(pass);
  if (SDL_RectEmpty(&clip)) return;
  flush();
  const bool fades = opacity < 1;
  SDL_SetTextureBlendMode(&texture, fades ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
  scale(texture, SDL_ScaleModeNearest);
  SDL_SetTextureColorMod(&texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(&texture, static_cast<Uint8>(std::clamp(opacity, 0.0f, 1.0f) * 255 + 0.5f));
  SDL_RenderCopy(&renderer_, &texture, &clip, &clip);
  tally_.covered += double(clip.w) * clip.h;
  if (fades) tally_.blended += double(clip.w) * clip.h;
  ++tally_.batches;
}

void Painter::paint_over(const Pass& pass, SDL_Texture& held, const std::vector<bool>& chosen) {
  const SDL_Rect clip = clip_of(pass);
  if (SDL_RectEmpty(&clip)) return;
  // The software renderer draws each piece at once, where the copy must go first.
  if (software_) {
    copy(pass, held);
  } else {
    flush();
    under_ = Under{&held, clip};
  }
  paint_others(pass, chosen);
}

std::optional<std::size_t> Painter::backdrop_of(const Pass& pass) const {
  const auto backdrop = std::find_if(pass.quads.rbegin(), pass.quads.rend(), [&](const Quad& quad) {
    return covers(quad, pass.clip) && is_solid(quad);
  });
  if (backdrop == pass.quads.rend()) return std::nullopt;
  return pass.quads.rend() - backdrop - 1;
}

SDL_Rect Painter::to_pixels(const Rect& box) const {
  const Rect pixels = to_surface_(box);
  const int x = rounded(pixels.x), y = rounded(pixels.y);
  return {x, y, rounded(pixels.right()) - x, rounded(pixels.top()) - y};
}

SDL_Rect Painter::clip_of(const Pass& pass) const {
  const SDL_Rect whole = to_pixels(pass.clip);
  SDL_Rect shown{};
  return SDL_IntersectRect(&whole, &surface_, &shown) ? shown : SDL_Rect{};
}

bool Painter::is_solid(const Quad& quad) const {
  if (quad.opacity < 255) return false;
  return !quad.texture || (gallery_[*quad.texture].opaque && quad.window == Rect::of(quad.texture->size()));
}

void Painter::paint(const Quad& quad) {
  static const Image kPlain{.part = {0, 0, 1, 1}};
  const Image& image = quad.texture ? gallery_[*quad.texture] : kPlain;
  Quad shown = quad;
  if (!quad.texture) shown.window = {0, 0, 1, 1};
  const bool faded = quad.opacity < 255;
  // Patches of a turned quad would meet on slanted edges, where rounding may leave a pixel out or draw it
  // twice. The software renderer draws rectangles, whose rounded edges would not meet either.
  if (software_ || image.patches.empty() || !is_upright(quad)) {
    // An opaque picture is opaque in all its patches, and a small one is blended whatever it is.
    const bool copies =
        !software_ && !faded &&
        (!quad.texture || (!image.patches.empty() && std::ranges::all_of(image.patches, &Patch::opaque)));
    draw(shown, image.part, image, copies ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    return;
  }
  for (const Patch& patch : image.patches) {
    draw(shown, to_float(patch.box), image,
         patch.opaque && !faded ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  }
}

void Painter::draw(const Quad& quad, const SDL_FRect& region, const Image& image, SDL_BlendMode blend) {
  const std::optional<Corners> corners = crop(quad, region, image, to_surface_);
  if (!corners) return;
  const double area = area_within(*corners, clip_);
  // Outside the clip box, it would draw nothing.
  if (area <= 0) return;
  // SDL 2.26's software renderer crashes on some triangles, so it is given rectangles only, one by one.
  const Brush wanted{
      image.texture, blend,
      image.texture && lands_on_texels(*corners, image) ? SDL_ScaleModeNearest : SDL_ScaleModeLinear};
  const Brush brush = software_ ? wanted : add_to_run(wanted, *corners);
  // An opaque piece hides what is under it also where it is blended in a run with others: the texels that
  // filtering reaches from it are opaque too.
  if (under_ && wanted.blend == SDL_BLENDMODE_NONE && is_upright(*corners)) {
    const SDL_Rect inside = pixels_inside(*corners, clip_);
    if (!SDL_RectEmpty(&inside)) under_->covered.push_back(inside);
  }
  tally_.covered += area;
  if (brush.blend != SDL_BLENDMODE_NONE) tally_.blended += area;
  if (brush.texture && brush.scale == SDL_ScaleModeLinear) tally_.filtered += area;
  if (!software_) return;
  ++tally_.batches;
  if (image.texture) {
    copy_in_software(brush, *corners, image);
  } else {
    fill_in_software(brush, *corners);
  }
}

void Painter::scale(SDL_Texture& texture, SDL_ScaleMode mode) {
  SDL_ScaleMode now{};
  if (SDL_GetTextureScaleMode(&texture, &now) == 0 && now == mode) return;
  // SDL 2.26 changes the texture at once, where the calls to draw that wait in its queue would find the
  // change already made: those go first.
  SDL_RenderFlush(&renderer_);
  SDL_SetTextureScaleMode(&texture, mode);
}

bool Painter::Run::overlaps(const SDL_FRect& box) const {
  return SDL_HasIntersectionF(&bounds, &box) && std::ranges::any_of(boxes, [&](const SDL_FRect& other) {
           return SDL_HasIntersectionF(&other, &box);
         });
}

bool Painter::Brush::may_join(const Brush& other) const {
  // An opaque piece blended shows the same pixels, and one that lands on texels filtered.
  return other.texture == texture && (other.blend == blend || other.blend == SDL_BLENDMODE_BLEND) &&
         (other.scale == scale || other.scale == SDL_ScaleModeLinear);
}

// A piece joins the last run of its brush where none of the runs after that one overlaps it: drawn before
// them, it covers the same pixels as after them. A small one may join a run that paints its pixels the same
// way at a little more cost, which costs less than a call. Else it starts a run of its own.
Painter::Brush Painter::add_to_run(const Brush& brush, const Corners& corners) {
  const auto [left, right] = std::minmax(
      {corners[0].position.x, corners[1].position.x, corners[2].position.x, corners[3].position.x});
  const auto [top, bottom] = std::minmax(
      {corners[0].position.y, corners[1].position.y, corners[2].position.y, corners[3].position.y});
  // The pixels that a piece covers have their centres inside it, so pieces that only meet don't overlap.
  const SDL_FRect box{left, top, right - left, bottom - top};
  const bool small = box.w * box.h < kSmallPiece;
  Run* run = nullptr;
  Run* alike = nullptr;
  for (auto later = runs_.rbegin(); later != runs_.rend() && !run; ++later) {
    if (later->brush == brush) {
      run = &*later;
    } else {
      if (small && !alike && brush.may_join(later->brush)) alike = &*later;
      if (later->overlaps(box)) break;
    }
  }
  if (!run) run = alike;
  if (!run) run = &runs_.emplace_back(Run{brush});
  for (const int corner : {0, 1, 2, 0, 2, 3}) run->vertices.push_back(corners[corner]);
  run->boxes.push_back(box);
  SDL_UnionFRect(&run->bounds, &box, &run->bounds);
  return run->brush;
}

void Painter::flush() {
  if (under_) {
    Run copy = copy_under(*std::exchange(under_, std::nullopt));
    if (!copy.vertices.empty()) runs_.insert(runs_.begin(), std::move(copy));
  }
  for (const Run& run : runs_) {
    SDL_SetRenderDrawBlendMode(&renderer_, run.brush.blend);
    if (run.brush.texture) {
      SDL_SetTextureBlendMode(run.brush.texture, run.brush.blend);
      scale(*run.brush.texture, run.brush.scale);
    }
    SDL_RenderGeometry(&renderer_, run.brush.texture, run.vertices.data(),
                       static_cast<int>(run.vertices.size()), nullptr, 0);
    ++tally_.batches;
  }
  runs_.clear();
}

Painter::Run Painter::copy_under(const Under& under) {
  SDL_Point size{};
  SDL_QueryTexture(under.texture, nullptr, nullptr, &size.x, &size.y);
  Run run{{under.texture, SDL_BLENDMODE_NONE, SDL_ScaleModeNearest}};
  for (const SDL_Rect& part : uncovered(under.clip, under.covered)) {
    const auto corner = [&](int x, int y) {
      return SDL_Vertex{{float(x), float(y)}, {255, 255, 255, 255}, {float(x) / size.x, float(y) / size.y}};
    };
    const int right = part.x + part.w, bottom = part.y + part.h;
    const std::array corners{corner(part.x, bottom), corner(right, bottom), corner(right, part.y),
                             corner(part.x, part.y)};
    for (const int index : {0, 1, 2, 0, 2, 3}) run.vertices.push_back(corners[index]);
    tally_.covered += double(part.w) * part.h;
  }
  return run;
}

// A turned quad in a stretched window is slanted, which a rectangle can only come close to.
void Painter::copy_in_software(const Brush& brush, const Corners& corners, const Image& image) {
  const auto& [lower_left, lower_right, upper_right, upper_left] = corners;
  const auto at = [](const SDL_Vertex& vertex) { return Point{vertex.position.x, vertex.position.y}; };
  const Point across = at(upper_right) - at(upper_left), down = at(lower_left) - at(upper_left);
  const Point centre = at(upper_left) + (across + down) * 0.5;
  const float width = std::hypot(across.x, across.y), height = std::hypot(down.x, down.y);
  const int x = rounded(centre.x - width / 2), y = rounded(centre.y - height / 2);
  const SDL_Rect to{x, y, rounded(centre.x + width / 2) - x, rounded(centre.y + height / 2) - y};

  // The size of the texture, which may be a page that the picture shares.
  const float wide = image.part.w / image.in_texture.w, high = image.part.h / image.in_texture.h;
  const SDL_FPoint start = upper_left.tex_coord, end = lower_right.tex_coord;
  const SDL_Rect from{rounded(start.x * wide), rounded(start.y * high), rounded((end.x - start.x) * wide),
                      rounded((end.y - start.y) * high)};
  if (SDL_RectEmpty(&to) || SDL_RectEmpty(&from)) return;

  const SDL_Color color = upper_left.color;
  SDL_SetTextureBlendMode(brush.texture, brush.blend);
  scale(*brush.texture, brush.scale);
  SDL_SetTextureColorMod(brush.texture, color.r, color.g, color.b);
  SDL_SetTextureAlphaMod(brush.texture, color.a);
  const bool mirrored = across.x * down.y < across.y * down.x;
  SDL_RenderCopyEx(&renderer_, brush.texture, &from, &to,
                   std::atan2(across.y, across.x) * 180 / std::numbers::pi, nullptr,
                   mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
}

void Painter::fill_in_software(const Brush& brush, const Corners& corners) {
  const SDL_FPoint one = corners[0].position, other = corners[2].position;
  const SDL_FRect box{std::min(one.x, other.x), std::min(one.y, other.y), std::abs(one.x - other.x),
                      std::abs(one.y - other.y)};
  const SDL_Color color = corners[0].color;
  SDL_SetRenderDrawBlendMode(&renderer_, brush.blend);
  SDL_SetRenderDrawColor(&renderer_, color.r, color.g, color.b, color.a);
  SDL_RenderFillRectF(&renderer_, &box);
}

}  // namespace engine::sdl
