#include "engine/sdl/canvas.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

namespace engine::sdl {
namespace {

int rounded(float value) { return static_cast<int>(std::lround(value)); }

// The pixels that lie whole inside an upright piece and inside `clip`: those that the piece paints, whichever
// way its edges are rounded.
SDL_Rect pixels_inside(const Corners& corners, const SDL_Rect& clip) {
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

// Pieces gathered in runs of one brush, in turn, each drawn in one call, over a copy from a texture of the
// target's size that goes under them but for the pixels that their opaque pieces cover: without a graphics
// card, each screenful of pixels counts.
class Runs : public Canvas {
 public:
  Runs(SDL_Renderer& renderer, Tally& tally) : Canvas(renderer, tally) {}

  bool draws_patches() const override { return true; }
  Brush add(const Brush& brush, const Corners& corners, const Image& image, const SDL_Rect& clip) override;
  void lay_under(SDL_Texture& held, const SDL_Rect& clip) override {
    flush();
    under_ = Under{&held, clip};
  }
  void flush() override;

 private:
  struct Under {
    SDL_Texture* texture = nullptr;
    SDL_Rect clip{};
    // Boxes of pixels that an opaque piece covers whole.
    std::vector<SDL_Rect> covered;
  };

  // Pieces that wait to be drawn in one call: those of one brush, in turn.
  struct Run {
    Brush brush;
    std::vector<SDL_Vertex> vertices;
    // Around each piece, in pixels of the surface, and around them all.
    std::vector<SDL_FRect> boxes;
    SDL_FRect bounds{};

    bool overlaps(const SDL_FRect& box) const;
  };

  // The run that copies what no opaque piece covers of the copy that goes under the others.
  Run copy_under(const Under& under);

  std::optional<Under> under_;
  // Back to front.
  std::vector<Run> runs_;
};

// SDL 2.26's software renderer crashes on some triangles, so it is given rectangles only, one by one, and
// pictures whole: patches would meet on rounded edges, and leave a pixel out or draw it twice. It blends them
// all.
class OneByOne : public Canvas {
 public:
  OneByOne(SDL_Renderer& renderer, Tally& tally) : Canvas(renderer, tally) {}

  bool draws_patches() const override { return false; }
  Brush add(const Brush& brush, const Corners& corners, const Image& image, const SDL_Rect&) override {
    const Brush blended{brush.texture, SDL_BLENDMODE_BLEND, brush.scale};
    ++tally_.batches;
    if (brush.texture) {
      copy_piece(blended, corners, image);
    } else {
      fill_piece(blended, corners);
    }
    return blended;
  }
  void lay_under(SDL_Texture& held, const SDL_Rect& clip) override { copy(held, clip, 1); }
  void flush() override {}

 private:
  void copy_piece(const Brush& brush, const Corners& corners, const Image& image);
  void fill_piece(const Brush& brush, const Corners& corners);
};

bool Runs::Run::overlaps(const SDL_FRect& box) const {
  return SDL_HasIntersectionF(&bounds, &box) && std::ranges::any_of(boxes, [&](const SDL_FRect& other) {
           return SDL_HasIntersectionF(&other, &box);
         });
}

// A piece joins the last run of its brush where none of the runs after that one overlaps it: drawn before
// them, it covers the same pixels as after them. Else it starts a run of its own. It joins no run of another
// brush that would paint the same pixels, blended or filtered where it needn't be: a call costs less than
// the pixels that it would cost so.
Brush Runs::add(const Brush& brush, const Corners& corners, const Image&, const SDL_Rect& clip) {
  const auto [left, right] = std::minmax(
      {corners[0].position.x, corners[1].position.x, corners[2].position.x, corners[3].position.x});
  const auto [top, bottom] = std::minmax(
      {corners[0].position.y, corners[1].position.y, corners[2].position.y, corners[3].position.y});
  // The pixels that a piece covers have their centres inside it, so pieces that only meet don't overlap.
  const SDL_FRect box{left, top, right - left, bottom - top};
  Run* run = nullptr;
  for (auto later = runs_.rbegin(); later != runs_.rend() && !run; ++later) {
    if (later->brush == brush) {
      run = &*later;
    } else if (later->overlaps(box)) {
      break;
    }
  }
  if (!run) run = &runs_.emplace_back(Run{brush});
  for (const int corner : {0, 1, 2, 0, 2, 3}) run->vertices.push_back(corners[corner]);
  run->boxes.push_back(box);
  SDL_UnionFRect(&run->bounds, &box, &run->bounds);
  // An opaque piece hides what is under it, filtered too: the texels that filtering reaches from it are
  // opaque as well.
  if (under_ && brush.blend == SDL_BLENDMODE_NONE && is_upright(corners)) {
    const SDL_Rect inside = pixels_inside(corners, clip);
    if (!SDL_RectEmpty(&inside)) under_->covered.push_back(inside);
  }
  return run->brush;
}

void Runs::flush() {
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

Runs::Run Runs::copy_under(const Under& under) {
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
void OneByOne::copy_piece(const Brush& brush, const Corners& corners, const Image& image) {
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

void OneByOne::fill_piece(const Brush& brush, const Corners& corners) {
  const SDL_FPoint one = corners[0].position, other = corners[2].position;
  const SDL_FRect box{std::min(one.x, other.x), std::min(one.y, other.y), std::abs(one.x - other.x),
                      std::abs(one.y - other.y)};
  const SDL_Color color = corners[0].color;
  SDL_SetRenderDrawBlendMode(&renderer_, brush.blend);
  SDL_SetRenderDrawColor(&renderer_, color.r, color.g, color.b, color.a);
  SDL_RenderFillRectF(&renderer_, &box);
}

}  // namespace

bool is_upright(const Corners& corners) {
  const auto [lower_left, lower_right, upper_right, upper_left] = corners;
  return lower_left.position.x == upper_left.position.x && lower_right.position.x == upper_right.position.x &&
         lower_left.position.y == lower_right.position.y && upper_left.position.y == upper_right.position.y;
}

std::unique_ptr<Canvas> Canvas::for_renderer(SDL_Renderer& renderer, Tally& tally) {
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(&renderer, &info);
  if (info.flags & SDL_RENDERER_SOFTWARE) return std::make_unique<OneByOne>(renderer, tally);
  return std::make_unique<Runs>(renderer, tally);
}

void Canvas::copy(SDL_Texture& texture, const SDL_Rect& clip, float opacity) {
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

void Canvas::scale(SDL_Texture& texture, SDL_ScaleMode mode) {
  SDL_ScaleMode now{};
  if (SDL_GetTextureScaleMode(&texture, &now) == 0 && now == mode) return;
  // SDL 2.26 changes the texture at once, where the calls to draw that wait in its queue would find the
  // change already made: those go first.
  SDL_RenderFlush(&renderer_);
  SDL_SetTextureScaleMode(&texture, mode);
}

}  // namespace engine::sdl
