// However the renderer saves work, every step of every operation must look as if each quad were painted
// whole, blended, one after the other: the plain way, which this file paints beside it.
#include <SDL_image.h>

#include "engine/sdl/window.h"
#include "support/walkthrough.h"

namespace tandoloop::test {
namespace {

using sdl::SurfaceHandle;
using sdl::TextureHandle;

// Filtering may round a channel either way.
constexpr int kTolerance = 2;

// Paints a frame with nothing saved or skipped but the loading of pictures: each call starts from
// a black screen and draws every quad of every pass in order. The tests hold the real renderer's
// shots against its result.
class PlainPainter {
 public:
  PlainPainter()
      : window_(sdl::Window::off_screen(kDesignSize)),
        renderer_(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_TARGETTEXTURE)) {}

  SurfaceHandle paint(const Frame& frame) {
    SDL_Renderer* renderer = renderer_.get();
    const SDL_Point size{static_cast<int>(kDesignSize.width), static_cast<int>(kDesignSize.height)};
    // Opaque passes go straight to the screen. A translucent one is first painted whole on the
    // sheet and then laid over the screen, so that quads overlapping within it don't show through
    // one another.
    const TextureHandle screen = target(size), sheet = target(size);
    SDL_SetRenderTarget(renderer, screen.get());
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    for (const Pass& pass : frame.passes) {
      const SDL_Rect clip = pixels_of(pass.clip);
      if (pass.opacity < 1) SDL_SetRenderTarget(renderer, sheet.get());
      SDL_RenderSetClipRect(renderer, &clip);
      // With blending off, the fill replaces the clip's pixels by the black set above. On the
      // sheet this also wipes out what an earlier translucent pass left there.
      SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
      SDL_RenderFillRect(renderer, &clip);
      for (const Quad& quad : pass.quads) paint(quad);
      SDL_RenderSetClipRect(renderer, nullptr);
      if (pass.opacity >= 1) continue;
      SDL_SetRenderTarget(renderer, screen.get());
      SDL_SetTextureBlendMode(sheet.get(), SDL_BLENDMODE_BLEND);
      // Adding a half rounds to the nearest step: an opacity of 0.5 gives 127.5 + 0.5, so 128. A
      // negative opacity counts as 0, since it would not fit the unsigned byte.
      SDL_SetTextureAlphaMod(sheet.get(), static_cast<Uint8>(std::max(pass.opacity, 0.0f) * 255 + 0.5f));
      SDL_RenderCopy(renderer, sheet.get(), &clip, &clip);
    }
    SurfaceHandle shot(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGBA32));
    // Reads from the current target, so it has to come before the target is set back to the
    // window.
    SDL_RenderReadPixels(renderer, nullptr, shot->format->format, shot->pixels, shot->pitch);
    SDL_SetRenderTarget(renderer, nullptr);
    return shot;
  }

 private:
  TextureHandle target(SDL_Point size) {
    return TextureHandle(
        SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET, size.x, size.y));
  }

  // Design points count y upwards from the bottom, pixels downwards from the top, so y is flipped
  // about the height.
  static SDL_FPoint pixel_of(Point design) { return {design.x, kDesignSize.height - design.y}; }

  // Rounds the edges and takes the size from them, so that boxes sharing an edge neither overlap
  // nor leave a gap. A box from 10.4 to 20.8 becomes left 10 and width 21 - 10 = 11, where
  // rounding its width of 10.4 would give 10.
  static SDL_Rect pixels_of(const Rect& box) {
    const auto round = [](float value) { return static_cast<int>(std::lround(value)); };
    const int left = round(box.x), top = round(kDesignSize.height - box.top());
    return {left, top, round(box.right()) - left, round(kDesignSize.height - box.y) - top};
  }

  // A quad without a texture is filled with its color alone; the unit size and window only keep
  // the divisions below valid.
  void paint(const Quad& quad) {
    SDL_Texture* texture = quad.texture ? picture(quad.texture->name()) : nullptr;
    const Size size = quad.texture ? quad.texture->size() : Size{1, 1};
    const Rect window = quad.texture ? quad.window : Rect{0, 0, 1, 1};
    const SDL_Color color{quad.color.red, quad.color.green, quad.color.blue, quad.opacity};
    // Turns the window from picture pixels into fractions of the picture. Its y runs down the
    // picture, so top() is the lower edge here: in a picture 100 high, a window with y 20 and
    // height 30 gives top 0.2 and bottom 0.5.
    const float left = window.x / size.width, right = window.right() / size.width;
    const float top = window.y / size.height, bottom = window.top() / size.height;
    const auto [lower_left, lower_right, upper_right, upper_left] = quad.corners;
    const SDL_Vertex corners[] = {{pixel_of(lower_left), color, {left, bottom}},
                                  {pixel_of(lower_right), color, {right, bottom}},
                                  {pixel_of(upper_right), color, {right, top}},
                                  {pixel_of(upper_left), color, {left, top}}};
    // Two triangles that share the diagonal from the lower left corner to the upper right.
    const int triangles[] = {0, 1, 2, 0, 2, 3};
    // Matters for quads without a texture, which blend by the renderer's mode; the pass has just
    // set that to none for its fill. Textured ones go by the mode set on their texture.
    SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer_.get(), texture, corners, 4, triangles, 6);
  }

  // Loads a picture when it is first asked for and keeps it for later frames. The map owns the
  // texture; callers only borrow it.
  SDL_Texture* picture(const std::string& name) {
    TextureHandle& texture = pictures_[name];
    if (!texture) {
      texture.reset(IMG_LoadTexture(renderer_.get(), (assets_folder() / "pictures" / name).c_str()));
      SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
      SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    }
    return texture.get();
  }

  // The order counts: the renderer is made from the window, and on destruction the textures go
  // first, then the renderer, then the window.
  sdl::Window window_;
  sdl::RendererHandle renderer_;
  std::map<std::string, TextureHandle> pictures_;
};

// How far a shot strays from the plain painting, as the count of pixels beyond the tolerance and the worst.
struct Difference {
  int pixels = 0;
  int worst = 0;
  SDL_Point where{};
};

// Both surfaces must have four bytes to a pixel with the colors in the first three, and the plain
// one must be at least as large as the shot, whose size sets the bounds.
Difference compare(const SDL_Surface& shot, const SDL_Surface& plain) {
  Difference difference;
  for (int y = 0; y < shot.h; ++y) {
    // Rows are found by each surface's own pitch in bytes, since the two may be padded
    // differently.
    const auto* one = static_cast<const Uint8*>(shot.pixels) + y * shot.pitch;
    const auto* other = static_cast<const Uint8*>(plain.pixels) + y * plain.pitch;
    for (int x = 0; x < shot.w; ++x) {
      int worst = 0;
      for (int channel = 0; channel < 3; ++channel) {
        worst = std::max(worst, std::abs(one[x * 4 + channel] - other[x * 4 + channel]));
      }
      if (worst <= kTolerance) continue;
      // Keeps the count and moves the place only for a strictly worse pixel. Strays of 3, 9 and 9
      // end as three pixels, worst 9, at the first of the two nines.
      if (worst > difference.worst) difference = {difference.pixels, worst, {x, y}};
      ++difference.pixels;
    }
  }
  return difference;
}

// Plays an operation in a game with the real renderer and, after each step, compares its saved
// shot with the plain painting of the same frame.
class Painting : public testing::TestWithParam<Operation> {
 protected:
  // Three times, as the renderer holds what stays still from one frame to the next, and then copies it.
  void expect_plain_look(const std::string& step) {
    for (int shot = 1; shot <= 3; ++shot) expect_plain_look(step, shot);
  }

  void expect_plain_look(const std::string& step, int shot_number) {
    SCOPED_TRACE(step + ", shot " + std::to_string(shot_number));
    // Else the frame is the scene before, standing in, and the walkthrough's steps find nothing to touch.
    ASSERT_FALSE(director().running_scene_waits());
    const Frame frame = director().compose();
    const Path file = folder.path() / "shot.png";
    ASSERT_TRUE(game.app().engine().platform.renderer.save_png(frame, file));
    const SurfaceHandle shot(IMG_Load(file.c_str()));
    ASSERT_TRUE(shot);
    // Brings the loaded PNG, whatever its format, to the byte layout that the painter's shot has
    // and compare() reads.
    const SurfaceHandle converted(SDL_ConvertSurfaceFormat(shot.get(), SDL_PIXELFORMAT_RGBA32, 0));
    const SurfaceHandle plain = painter.paint(frame);
    const auto [pixels, worst, where] = compare(*converted, *plain);
    EXPECT_EQ(pixels, 0) << "by up to " << worst << " at " << where.x << ", " << where.y;
  }

  // The player works on the game, so the game has to be declared before it.
  ScratchFolder folder;
  HeadlessGame game{{.real_renderer = true, .waits_for_pictures = true}};
  Player player{game};
  PlainPainter painter;
};

TEST_P(Painting, EveryStepLooksAsIfPaintedPlainly) {
  go_to_level_screen(player);
  expect_plain_look("level screen");
  choose_patient(player, GetParam().button);
  for (const Step& step : GetParam().walkthrough()) {
    step.play(player);
    expect_plain_look(step.name);
  }
  // Guards against a walkthrough that stalls midway, whose shots could all match without showing
  // the later steps.
  EXPECT_TRUE(game.sees(kDoneButton)) << "the walkthrough did not reach the result card";
}

INSTANTIATE_TEST_SUITE_P(, Painting, testing::ValuesIn(kOperations),
                         [](const auto& operation) { return std::string(operation.param.name); });

}  // namespace
}  // namespace tandoloop::test
