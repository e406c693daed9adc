#include "engine/sdl/renderer.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <random>

#include "engine/sdl/picture.h"
#include "support/scratch_folder.h"

namespace engine::sdl {
namespace {

constexpr Uint32 kBlack = 0xff000000, kWhite = 0xffffffff, kRed = 0xffff0000, kGreen = 0xff00ff00,
                 kBlue = 0xff0000ff, kClear = 0x00ffffff;
constexpr Size kSize{100, 100};

MATCHER_P(IsColor, expected, "") {
  *result_listener << std::hex << arg << " for " << expected;
  return std::ranges::all_of(std::array{0, 8, 16, 24}, [&](int shift) {
    return std::abs(int(arg >> shift & 255) - int(expected >> shift & 255)) <= 4;
  });
}

// Runs on each of SDL's renderers.
class RendererTest : public testing::TestWithParam<const char*> {
 protected:
  RendererTest() {
    SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, GetParam(), SDL_HINT_OVERRIDE);
    renderer = make_off_screen_renderer(kSize);
    flag = picture("flag.png",
                   {{{10, 10, 10, 10}, kRed}, {{20, 10, 10, 10}, kGreen}, {{10, 20, 20, 10}, kBlue}});
  }
  ~RendererTest() override { SDL_ResetHint(SDL_HINT_RENDER_DRIVER); }

  // A picture of 40 by 40, clear but for some patches.
  std::unique_ptr<Texture> picture(const char* name,
                                   const std::vector<std::pair<SDL_Rect, Uint32>>& patches) {
    const SurfaceHandle surface(SDL_CreateRGBSurfaceWithFormat(0, 40, 40, 32, SDL_PIXELFORMAT_ARGB8888));
    SDL_FillRect(surface.get(), nullptr, kClear);
    for (const auto& [box, color] : patches) SDL_FillRect(surface.get(), &box, color);
    EXPECT_TRUE(write_png(*surface, folder.path() / name));
    return renderer->load(folder.path() / name, {40, 40});
  }

  Pass& add_pass(Rect clip = Rect::of(kSize), float opacity = 1) {
    return frame.passes.emplace_back(Pass{clip, opacity});
  }

  // Adds a 40 by 40 quad around `centre`, to the last pass.
  void add(Quad quad, Point centre, Scale scale = 1, float degrees = 0) {
    if (frame.passes.empty()) add_pass();
    if (quad.window.width == 0) quad.window = {0, 0, 40, 40};
    frame.passes.back().add(quad, {0, 0, 40, 40}, Transform::about({20, 20}, scale, degrees, centre));
  }

  void shoot() {
    ASSERT_TRUE(renderer->save_png(frame, folder.path() / "shot.png"));
    shot = decode_picture(folder.path() / "shot.png");
    ASSERT_TRUE(shot.opaque);
    frame.passes.clear();
  }

  // Adds a back that covers the screen three times over, and the flag around `flag_at` on it.
  void add_back_and_flag(Color back, Point flag_at) {
    add({.color = back}, {50, 50}, 3);
    add({.opacity = 128}, {50, 50}, 3);
    add({.color = {0, 0, 255}, .opacity = 128}, {50, 50}, 3);
    add({flag.get()}, flag_at);
  }

  // Draws the frame, and expects it pixel for pixel as a fresh renderer paints it. Says how many pixels it
  // covered.
  double expect_as_painted_afresh() {
    if (!plain) {
      plain = make_off_screen_renderer(kSize);
      plain_flag = plain->load(folder.path() / "flag.png", {40, 40});
    }
    Frame shown = std::exchange(frame, Frame{kSize});
    const std::vector<Uint32> pixels = pixels_of(*renderer, shown);
    const double covered = dynamic_cast<WindowRenderer&>(*renderer).last_frame().tally.covered;
    for (Pass& pass : shown.passes) {
      for (Quad& quad : pass.quads) {
        if (quad.texture == flag.get()) quad.texture = plain_flag.get();
      }
    }
    EXPECT_EQ(pixels, pixels_of(*plain, shown));
    return covered;
  }

  std::vector<Uint32> pixels_of(Renderer& by, const Frame& shown) {
    EXPECT_TRUE(by.save_png(shown, folder.path() / "shot.png"));
    const SurfaceHandle& surface = decode_picture(folder.path() / "shot.png").surface;
    const auto* start = static_cast<const Uint32*>(surface->pixels);
    return std::vector<Uint32>(start, start + surface->w * surface->h);
  }

  // The colour at a point in design units.
  Uint32 at(int x, int y) const { return static_cast<Uint32*>(shot.surface->pixels)[(99 - y) * 100 + x]; }

  tandoloop::test::ScratchFolder folder;
  std::unique_ptr<Renderer> renderer;
  // Red and green over blue, in a clear margin.
  std::unique_ptr<Texture> flag;
  Frame frame{kSize};
  Pixels shot;
  // Made when first asked for.
  std::unique_ptr<Renderer> plain;
  std::unique_ptr<Texture> plain_flag;
};

TEST_P(RendererTest, PlacesTurnsAndMirrorsPictures) {
  struct Case {
    Scale scale;
    float degrees;
    SDL_Point red, green;
  };
  for (const auto& [scale, degrees, red, green] : {Case{1, 0, {45, 55}, {55, 55}},
                                                   {2, 0, {33, 67}, {67, 67}},
                                                   {1, 90, {55, 55}, {55, 45}},
                                                   {{-1, 1}, 0, {55, 55}, {45, 55}},
                                                   {{1, -1}, 0, {45, 45}, {55, 45}}}) {
    add({flag.get()}, {50, 50}, scale, degrees);
    shoot();
    EXPECT_THAT(at(red.x, red.y), IsColor(kRed));
    EXPECT_THAT(at(green.x, green.y), IsColor(kGreen));
    EXPECT_THAT(at(25, 50), IsColor(kBlack));
  }
}

TEST_P(RendererTest, ShowsATextureWindowTintedAndFaded) {
  add({.color = {0, 0, 255}}, {50, 50}, 3);
  add({flag.get(), {20, 0, 20, 20}}, {25, 50});
  add({.texture = flag.get(), .color = {128, 0, 0}, .opacity = 128}, {75, 50});
  shoot();
  EXPECT_THAT(at(15, 40), IsColor(kGreen));
  EXPECT_THAT(at(15, 60), IsColor(kBlue));
  EXPECT_THAT(at(35, 40), IsColor(kBlue));
  EXPECT_THAT(at(70, 55), IsColor(0xff40007fu));
}

TEST_P(RendererTest, FiltersEdgesWithoutADarkFringe) {
  const auto patch = picture("patch.png", {{{15, 15, 10, 10}, kWhite}});
  add({}, {50, 50}, 3);
  add({patch.get()}, {50.3, 50.3}, 3.3);
  shoot();
  for (int x = 0; x < 100; ++x) EXPECT_THAT(at(x, 50), IsColor(kWhite));
}

// A picture drawn at its size on whole pixels shows one texel in each pixel, which is copied. Anywhere else
// its texels are filtered, and pixels across the edge between its red and its green are a mix of both.
TEST_P(RendererTest, FiltersAPictureUnlessEachPixelShowsOneTexel) {
  const struct {
    const char* what;
    Point centre;
    Scale scale;
    Rect window;
    bool mixed;
  } cases[] = {{"at its size", {50, 50}, 1, {0, 0, 40, 40}, false},
               {"half a pixel aside", {50.5, 50}, 1, {0, 0, 40, 40}, true},
               {"a little larger", {50, 50}, 1.25, {0, 0, 40, 40}, true},
               {"half a texel aside", {50, 50}, 1, {0.5, 0, 40, 40}, true}};
  for (const auto& [what, centre, scale, window, mixed] : cases) {
    SCOPED_TRACE(what);
    // The software renderer rounds to whole pixels and texels in its own way.
    if (mixed && GetParam() == std::string("software")) continue;
    add({flag.get(), window}, centre, scale);
    shoot();
    int mixes = 0;
    for (int x = 44; x < 56; ++x) {
      mixes += !testing::Value(at(x, 55), testing::AnyOf(IsColor(kRed), IsColor(kGreen)));
    }
    EXPECT_EQ(mixes > 0, mixed) << mixes;
  }
}

// Small pictures share a texture. Filtering at the edge of one must find there what it would in a texture of
// its own, and neither a clear margin nor its neighbour.
TEST_P(RendererTest, FiltersTheEdgesOfSmallPicturesAsIfEachHadATextureOfItsOwn) {
  const auto red = picture("red.png", {{{0, 0, 40, 40}, kRed}});
  const auto green = picture("green.png", {{{0, 0, 40, 40}, kGreen}});
  add({red.get()}, {27.3, 50.3}, 1.15);
  add({green.get()}, {73.3, 50.3}, 1.15);
  shoot();
  for (int x = 0; x < 100; ++x) {
    EXPECT_THAT(at(x, 50), testing::AnyOf(IsColor(kBlack), IsColor(kRed), IsColor(kGreen))) << x;
  }
  EXPECT_THAT(at(5, 50), IsColor(kRed));
  EXPECT_THAT(at(95, 50), IsColor(kGreen));
}

TEST_P(RendererTest, ClipsAPassAndFadesItAsOnePicture) {
  add({.color = {0, 0, 255}}, {50, 50}, 3);
  add_pass({0, 0, 100, 60}, 0.5);
  add({.color = {0, 255, 0}}, {50, 50});
  add({.color = {255, 0, 0}}, {50, 50});
  shoot();
  EXPECT_THAT(at(50, 59), IsColor(0xff80007fu));
  EXPECT_THAT(at(50, 60), IsColor(kBlue));
  EXPECT_THAT(at(5, 5), IsColor(0xff00007fu));
}

TEST_P(RendererTest, CountsThePixelsThatItCoversAndThoseThatItBlends) {
  // A white square of 10 in the middle of 40 by 40 clear pixels, and pixels around it for filtering.
  const auto patch = picture("patch.png", {{{15, 15, 10, 10}, kWhite}});
  add({}, {50, 50}, 3);
  add({.opacity = 128}, {50, 50}, {0.5, 0.5});
  add({patch.get()}, {50, 50});
  add_pass(Rect::of(kSize), 0.5);
  add({}, {50, 50}, 3);
  renderer->present(frame);
  const Tally tally = dynamic_cast<WindowRenderer&>(*renderer).last_frame().tally;
  const double covered = 2 * 100 * 100 + 20 * 20 + 12 * 12 + 100 * 100;
  EXPECT_NEAR(tally.covered, covered, 1);
  // The software renderer blends all that it draws.
  EXPECT_NEAR(tally.blended, GetParam() == std::string("software") ? covered : covered - 2 * 100 * 100, 1);
}

TEST_P(RendererTest, PaintsTheStillBackOfAPassOnceAndThenCopiesIt) {
  // The back is a screenful three times over, under a flag that moves.
  const struct {
    Color back;
    Point flag_at;
    bool copied;
  } frames[] = {
      {{255, 0, 0}, {30, 30}, false}, {{255, 0, 0}, {40, 40}, false}, {{255, 0, 0}, {50, 50}, false},
      {{255, 0, 0}, {60, 60}, true},  {{255, 0, 0}, {60, 70}, true},  {{0, 255, 0}, {60, 70}, false},
      {{0, 255, 0}, {70, 70}, false}, {{0, 255, 0}, {70, 70}, false}, {{0, 255, 0}, {75, 70}, true}};
  for (const auto& [back, flag_at, copied] : frames) {
    SCOPED_TRACE(testing::Message() << "flag at " << flag_at.x << ", " << flag_at.y);
    add_back_and_flag(back, flag_at);
    const double covered = expect_as_painted_afresh();
    // One screenful copied and the flag, or the three of the back and the flag.
    EXPECT_EQ(covered < 15000, copied) << covered;
  }
}

// A backdrop that is stretched is filtered in every frame where it is painted, which costs more than the copy
// of a screenful that holding it takes: it is held although it covers the screen only once.
TEST_P(RendererTest, HoldsABackdropThatIsFilteredThoughItCoversTheScreenOnce) {
  const auto back = picture("back.png", {{{0, 0, 40, 40}, kRed}, {{0, 0, 20, 40}, kGreen}});
  const Tally& tally = dynamic_cast<WindowRenderer&>(*renderer).last_frame().tally;
  for (int frame = 0; frame < 6; ++frame) {
    SCOPED_TRACE(testing::Message() << "frame " << frame);
    add({back.get()}, {50, 50}, 2.5);
    add({.color = {0, 0, 255}, .opacity = 128}, {50, 50}, 0.5);
    add({flag.get()}, {30.0f + 5 * frame, 60});
    expect_as_painted_afresh();
    // Measured in the second frame and held in the third, the backdrop is copied from the fourth on, and only
    // the flag, which lands on its texels, is drawn over it.
    if (frame >= 3) {
      EXPECT_LT(tally.filtered, 1);
    } else {
      EXPECT_GE(tally.filtered, 100 * 100);
    }
  }
}

// A back that costs less to paint than a screenful and a half, under an opaque quad that moves and hides
// three quarters of it: holding it costs only the quarter that the copy shows, so it is held.
TEST_P(RendererTest, HoldsABackThatAnOpaqueQuadOverItMostlyHides) {
  for (int frame = 0; frame < 6; ++frame) {
    SCOPED_TRACE(testing::Message() << "frame " << frame);
    add({.color = {255, 0, 0}}, {50, 50}, 2.5);
    add({.color = {0, 0, 255}, .opacity = 128}, {50, 90}, {2.5, 0.5});
    add({.color = {0, 255, 0}}, {50, 37.5f + frame % 2}, {2.5, 1.875});
    const double covered = expect_as_painted_afresh();
    // Measured in the second frame and held in the third, the back is copied from the fourth on where the
    // opaque quad leaves it: a screenful in all, where painting it costs three quarters more. The software
    // renderer blends every piece, so nothing hides the copy there.
    if (frame >= 3) {
      EXPECT_EQ(covered < 11000, GetParam() != std::string("software")) << covered;
    }
  }
}

// A backdrop held by itself while what is over it moves: once that stops, it is held too, and no longer
// painted in every frame.
TEST_P(RendererTest, HoldsMoreOfTheBackOnceWhatIsOverTheHeldBackdropStops) {
  const auto back = picture("back.png", {{{0, 0, 40, 40}, kRed}, {{0, 0, 20, 40}, kGreen}});
  for (int frame = 0; frame < 9; ++frame) {
    SCOPED_TRACE(testing::Message() << "frame " << frame);
    add({back.get()}, {50, 50}, 2.5);
    // Half a screen, which moves until the fifth frame.
    add({.color = {0, 0, 255}, .opacity = 192}, {50, 25.0f + std::min(frame, 4)}, {2.5, 1.25});
    const double covered = expect_as_painted_afresh();
    // The backdrop is copied from the fourth frame on, and the half screen painted over it. Found still in
    // the sixth, it is held with the backdrop in the seventh and copied with it from the eighth on.
    if (frame >= 3 && frame < 6) {
      EXPECT_GT(covered, 14000) << covered;
    }
    if (frame >= 7) {
      EXPECT_LT(covered, 11000) << covered;
    }
  }
}

TEST_P(RendererTest, HoldsStillQuadsOverOnesThatMoveOnlyWhileTheyDontMeet) {
  // A still half screen over the flag: held with the back until the flag comes down under it, and then
  // painted over the flag in every frame. It is faded, so that it hides nothing of the copy of the back.
  const struct {
    Point flag_at;
    bool half_held;
  } frames[] = {{{30, 75}, false}, {{40, 75}, false}, {{50, 75}, false}, {{60, 75}, true},
                {{60, 40}, false}, {{60, 45}, false}, {{60, 50}, false}};
  for (const auto& [flag_at, half_held] : frames) {
    SCOPED_TRACE(testing::Message() << "flag at " << flag_at.x << ", " << flag_at.y);
    add_back_and_flag({255, 0, 0}, flag_at);
    add({.color = {0, 255, 0}, .opacity = 192}, {50, 25}, {2.5, 1.25});
    const double covered = expect_as_painted_afresh();
    // A screenful copied and the flag, or the half screen as well, or the whole back.
    EXPECT_EQ(covered < 14000, half_held) << covered;
  }
}

// An eye that looks about now and then, in a back that is held with it once the hand over it stops: once it
// has moved, it stays out of what is held for a while, so that its next move doesn't have the whole back
// painted again.
TEST_P(RendererTest, KeepsAQuadThatMovesNowAndThenOutOfTheHeldBack) {
  for (int frame = 0; frame < 30; ++frame) {
    SCOPED_TRACE(testing::Message() << "frame " << frame);
    add_back_and_flag({255, 0, 0}, {30, 30});
    // The eye moves in the thirteenth frame and in the twenty-third.
    add({.color = {255, 255, 255}}, {80, 90.0f + (frame >= 12) + (frame >= 22)}, 0.1);
    // Half a screen that moves until the seventh frame, and again from the fifteenth to the eighteenth.
    const float hand = 25.0f + std::min(frame, 6) + std::clamp(frame - 14, 0, 4);
    add({.color = {0, 255, 0}, .opacity = 192}, {50, hand}, {2.5, 1.25});
    const double covered = expect_as_painted_afresh();
    // Held with the hand again in the twenty-first frame, the back is copied from then on, with the eye
    // over it.
    if (frame >= 21) {
      EXPECT_LT(covered, 11000) << covered;
    }
  }
}

// The same eye under two veils that cover the screen: kept out, it would keep them out with it, which costs
// more than painting the back again once. It is held again as soon as it stops.
TEST_P(RendererTest, HoldsAQuadThatMovedAgainWhereItWouldKeepMuchOutWithIt) {
  for (int frame = 0; frame < 20; ++frame) {
    SCOPED_TRACE(testing::Message() << "frame " << frame);
    add_back_and_flag({255, 0, 0}, {30, 30});
    // The eye moves in the thirteenth frame, under the veils, one of which stops in the seventh.
    add({.color = {255, 255, 255}}, {80, 40.0f + (frame >= 12)}, 0.1);
    add({.color = {0, 255, 0}, .opacity = 64}, {50, 50.0f + std::min(frame, 6)}, 2.5);
    add({.color = {0, 0, 255}, .opacity = 64}, {50, 50}, 2.5);
    const double covered = expect_as_painted_afresh();
    // Measured again in the fourteenth frame and held in the fifteenth, the back is copied from the
    // sixteenth on.
    if (frame >= 15) {
      EXPECT_LT(covered, 11000) << covered;
    }
  }
}

TEST_P(RendererTest, HoldsTheStillBackWhileQuadsComeAndGoOverIt) {
  for (int frame = 0; frame < 7; ++frame) {
    SCOPED_TRACE(testing::Message() << "frame " << frame);
    add_back_and_flag({255, 0, 0}, {30, 30});
    for (int spark = 0; spark < frame % 3; ++spark)
      add({.color = {0, 0, 255}}, {80, 80 - 10.0f * spark}, 0.1);
    const double covered = expect_as_painted_afresh();
    // Measured in the second frame and held in the third, the back is copied from the fourth on: a screenful,
    // and the flag and the sparks over it.
    if (frame >= 3) {
      EXPECT_LT(covered, 12000) << covered;
    }
  }
}

// The held back is copied only where no opaque quad painted over it hides it: an opaque quad that moves
// costs no more than the copy that it saves. One that is faded or turned hides nothing whole.
TEST_P(RendererTest, CopiesTheHeldBackOnlyWhereNoOpaqueQuadHidesIt) {
  const bool software = GetParam() == std::string("software");
  const auto covered_in_the_sixth_frame = [&](const std::optional<Quad>& square, float degrees) {
    double covered = 0;
    for (int frame = 0; frame < 6; ++frame) {
      add_back_and_flag({255, 0, 0}, {30.0f + 5 * frame, 30});
      if (square) add(*square, {60, 60.0f + 2 * frame}, 1, degrees);
      covered = expect_as_painted_afresh();
    }
    return covered;
  };
  const double alone = covered_in_the_sixth_frame(std::nullopt, 0);
  // The back is held: a screenful copied, and the flag.
  EXPECT_LT(alone, 12000);
  const struct {
    const char* what;
    Quad square;
    float degrees;
    bool hides;
  } cases[] = {{"opaque", {.color = {0, 255, 0}}, 0, !software},
               {"faded", {.color = {0, 255, 0}, .opacity = 128}, 0, false},
               {"turned", {.color = {0, 255, 0}}, 30, false}};
  for (const auto& [what, square, degrees, hides] : cases) {
    SCOPED_TRACE(what);
    EXPECT_NEAR(covered_in_the_sixth_frame(square, degrees), alone + (hides ? 0 : 40 * 40), 2);
  }
}

// A filtered picture's opaque patches are copied, not blended with its see-through ones, and hide the copy of
// the held back: an opaque patch ends a cell short of where filtering would find see-through texels.
TEST_P(RendererTest, CopiesTheOpaquePatchesOfAFilteredPictureOverTheHeldBack) {
  const Tally& tally = dynamic_cast<WindowRenderer&>(*renderer).last_frame().tally;
  // Large enough to be cut in patches: see-through on the left, and opaque on the right.
  const SurfaceHandle surface(SDL_CreateRGBSurfaceWithFormat(0, 256, 256, 32, SDL_PIXELFORMAT_ARGB8888));
  SDL_FillRect(surface.get(), nullptr, kBlue);
  const SDL_Rect band{0, 0, 128, 256};
  SDL_FillRect(surface.get(), &band, 0x80ffffff);
  ASSERT_TRUE(write_png(*surface, folder.path() / "banded.png"));
  const auto banded = renderer->load(folder.path() / "banded.png", {256, 256});
  // What the frames cover once the back is held, with the picture opaque and then a shade short of it.
  std::vector<double> covered, blended;
  for (const std::uint8_t opacity : {255, 254}) {
    SCOPED_TRACE(testing::Message() << "opacity " << int(opacity));
    for (int frame = 0; frame < 6; ++frame) {
      add_back_and_flag({255, 0, 0}, {30, 30});
      // A pixel to a texel, and moving. The opaque patch, 96 by 256, begins a cell past the middle, as
      // filtering reaches the cell beside the see-through half. On the screen, it is at 32 and right of it.
      add({banded.get(), {0, 0, 256, 256}, {}, {}, opacity}, {0, 50 + 0.4f * frame}, 6.4);
      const double painted = expect_as_painted_afresh();
      if (frame == 5) {
        covered.push_back(painted);
        blended.push_back(tally.blended);
      }
    }
  }
  if (GetParam() == std::string("software")) {
    EXPECT_NEAR(covered[0], covered[1], 2);
  } else {
    // The copy goes around the opaque patch, 68 by 100 pixels of the screen, which is blended only where
    // the picture fades.
    EXPECT_NEAR(covered[1] - covered[0], 68 * 100, 100);
    EXPECT_NEAR(blended[1] - blended[0], 68 * 100, 100);
  }
}

// A fading pass is painted in a texture of its own and blended from there. While it stays where it was, only
// what changed in it is painted again: around the quads that moved, came or went, and nothing where none did.
TEST_P(RendererTest, PaintsAgainOnlyWhatChangedInAFadingPass) {
  enum Painted { kNothing, kPart, kAll };
  const struct {
    float opacity;
    Color fill;
    Point flag_at;
    int sparks;
    Painted painted;
  } frames[] = {{0.25, {255, 0, 0}, {50, 50}, 0, kAll},  {0.5, {255, 0, 0}, {50, 50}, 0, kNothing},
                {0.55, {255, 0, 0}, {60, 50}, 0, kPart}, {0.6, {255, 0, 0}, {60, 50}, 2, kPart},
                {0.65, {255, 0, 0}, {60, 50}, 1, kPart}, {0.7, {255, 0, 0}, {60, 50}, 1, kNothing},
                {0.75, {0, 255, 0}, {60, 50}, 1, kAll},  {0.9, {0, 255, 0}, {60, 50}, 1, kNothing}};
  for (const auto& [opacity, fill, flag_at, sparks, painted] : frames) {
    SCOPED_TRACE(testing::Message() << "opacity " << opacity);
    add({.color = {0, 0, 255}}, {50, 50}, 3);
    add_pass(Rect::of(kSize), opacity);
    add({.color = fill}, {50, 50}, 3);
    for (int spark = 0; spark < sparks; ++spark) add({.color = {255, 255, 0}}, {20, 80 - 20.0f * spark}, 0.2);
    add({flag.get()}, flag_at);
    // The back and the blended copy, a screenful each, and of the fading pass what is painted again.
    const double covered = expect_as_painted_afresh() - 2 * 100 * 100;
    EXPECT_EQ(covered > 100 * 100 ? kAll : covered > 0 ? kPart : kNothing, painted) << covered;
  }
}

// A scene drawn taller than the screen, as under a banner that leaves it all of the height, has a clip box
// that reaches past the screen's edge. Held or faded, it shows on the screen as it is drawn: the held back
// copied whole, as a fresh renderer paints it, and the fading pass unstretched.
TEST_P(RendererTest, PaintsAPassThatReachesPastTheScreenAsItShowsOnIt) {
  const Rect past_the_bottom{0, -10, 100, 110};
  for (const float opacity : {1.0f, 0.5f}) {
    for (int turn = 0; turn < 6; ++turn) {
      SCOPED_TRACE(testing::Message() << "opacity " << opacity << ", frame " << turn);
      if (opacity < 1) add({.color = {0, 0, 255}}, {50, 50}, 3);
      add_pass(past_the_bottom, opacity);
      add_back_and_flag({255, 0, 0}, {30.0f + 5 * turn, 30});
      add({.color = {0, 255, 0}}, {50, 80}, {2.5, 0.5});
      const auto fresh = make_off_screen_renderer(kSize);
      const auto fresh_flag = fresh->load(folder.path() / "flag.png", {40, 40});
      Frame afresh = frame;
      for (Pass& pass : afresh.passes) {
        for (Quad& quad : pass.quads) {
          if (quad.texture == flag.get()) quad.texture = fresh_flag.get();
        }
      }
      const std::vector<Uint32> painted = pixels_of(*renderer, frame);
      shot = decode_picture(folder.path() / "shot.png");
      EXPECT_EQ(painted, pixels_of(*fresh, afresh));
      // The band's lower edge stays where it is drawn, at 70.
      EXPECT_THAT(at(50, 69), IsColor(at(50, 50)));
      EXPECT_THAT(at(50, 71), IsColor(at(50, 85)));
      EXPECT_THAT(at(50, 71), testing::Not(IsColor(at(50, 69))));
      frame.passes.clear();
    }
  }
}

// Pieces of one page go in one call ahead of others that they don't overlap, and after those that they do.
TEST_P(RendererTest, DrawsThePiecesOfAPageInOneCallWhereNothingBetweenOverlapsThem) {
  const struct {
    Point fill_at;
    int calls;
  } cases[] = {{{50, 85}, 2}, {{75, 50}, 3}};
  for (const auto& [fill_at, calls] : cases) {
    SCOPED_TRACE(testing::Message() << "fill at " << fill_at.x << ", " << fill_at.y);
    add({flag.get()}, {25, 50});
    add({.color = {0, 255, 0}}, fill_at, 0.75);
    add({flag.get()}, {75, 50});
    shoot();
    EXPECT_THAT(at(30, 55), IsColor(kGreen));
    EXPECT_THAT(at(70, 55), IsColor(kRed));
    EXPECT_THAT(at(fill_at.x - 13, fill_at.y), IsColor(kGreen));
    // The software renderer draws each piece by itself.
    if (GetParam() != std::string("software")) {
      EXPECT_EQ(dynamic_cast<WindowRenderer&>(*renderer).last_frame().tally.batches, calls);
    }
  }
}

// A pass is black but for its quads, even with none, and even where it fades over one that was painted
// before.
TEST_P(RendererTest, PaintsAnEmptyPassBlack) {
  add({.color = {0, 0, 255}}, {50, 50}, 3);
  add_pass(Rect::of(kSize), 0.5);
  add({.color = {255, 0, 0}}, {50, 50}, 3);
  renderer->present(frame);
  frame.passes.clear();
  add({.color = {0, 0, 255}}, {50, 50}, 3);
  add_pass(Rect::of(kSize), 0.5);
  add_pass({0, 0, 50, 100});
  shoot();
  EXPECT_THAT(at(75, 50), IsColor(0xff00007fu));
  EXPECT_THAT(at(25, 50), IsColor(kBlack));
}

TEST_P(RendererTest, MakesThePicturesOfAFrameToComeBetweenFrames) {
  add({flag.get()}, {50, 50});
  const Frame coming = std::exchange(frame, Frame{kSize});
  renderer->ready_for(coming);
  for (int frames = 0; frames < 50; ++frames) {
    renderer->present(frame);
    SDL_Delay(2);
  }
  renderer->present(coming);
  EXPECT_EQ(dynamic_cast<WindowRenderer&>(*renderer).last_frame().pictures, 0);
}

// A frame makes pictures ahead by what they are expected to cost: four milliseconds' worth at one MiB a
// millisecond, counting the new memory of a page that a picture opens or of a texture of its own; and the
// first whatever it costs.
TEST_P(RendererTest, MakesAsManyPicturesAheadAsAFrameHasTimeFor) {
  // A picture taller than a page, of noise that takes tens of milliseconds to decode, goes first, so that the
  // first call finds nothing decoded. It has a texture of its own, and takes the first frame.
  const SurfaceHandle noise(SDL_CreateRGBSurfaceWithFormat(0, 600, 1100, 32, SDL_PIXELFORMAT_ARGB8888));
  std::mt19937 random(3);
  auto* pixel = static_cast<Uint32*>(noise->pixels);
  std::generate_n(pixel, noise->h * noise->pitch / 4, [&] { return Uint32(random()) | 0xff000000; });
  ASSERT_TRUE(write_png(*noise, folder.path() / "noise.png"));
  const struct {
    const char* what;
    // The sides of the square pictures after it.
    std::vector<int> sides;
    // Until the frame is ready, whether frames are drawn in between or not.
    int calls;
  } cases[] = {
      // The first opens a page of 8 MiB: it takes the second frame, and the others the third.
      {"a picture that opens a page, and two", {40, 40, 40}, 3},
      // Six of 0.61 MiB are 3.7 ms, seven 4.3.
      {"a picture that opens a page, and seven of 400 by 400", {40, 400, 400, 400, 400, 400, 400, 400}, 4},
  };
  for (const auto& [what, sides, calls] : cases) {
    SCOPED_TRACE(what);
    for (const bool drawn : {true, false}) {
      const std::unique_ptr<Renderer> fresh = make_off_screen_renderer(kSize);
      std::vector<std::unique_ptr<Texture>> pictures;
      Frame coming{kSize};
      coming.passes.push_back(Pass{Rect::of(kSize)});
      const auto show = [&](const Path& file, Size size) {
        pictures.push_back(fresh->load(file, size));
        coming.passes.back().add({pictures.back().get()}, Rect::of(size), {});
      };
      show(folder.path() / "noise.png", {600, 1100});
      for (const int side : sides) {
        const SurfaceHandle surface(
            SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_ARGB8888));
        SDL_FillRect(surface.get(), nullptr, kBlue);
        const Path file = folder.path() / ("picture" + std::to_string(pictures.size()) + ".png");
        ASSERT_TRUE(write_png(*surface, file));
        show(file, {float(side), float(side)});
      }
      ASSERT_FALSE(fresh->ready_for(coming));
      // Long enough for the pictures to be decoded, and for the frame to end.
      SDL_Delay(500);
      int asked = 1;
      for (; asked < 10 && !fresh->ready_for(coming); ++asked) {
        if (drawn) fresh->present(Frame{kSize});
        // Time for the decoders to go on with the pictures that waited for memory, and a frame's time.
        SDL_Delay(50);
      }
      EXPECT_EQ(asked, calls) << (drawn ? "drawn" : "not drawn");
    }
  }
}

TEST_P(RendererTest, KeepsItsTexturesThroughALostContext) {
  add({flag.get()}, {50, 50});
  renderer->present(frame);
  renderer->restore();
  shoot();
  EXPECT_THAT(at(45, 55), IsColor(kRed));
}

TEST_P(RendererTest, SurvivesTurnedQuadsOfAnySizeAcrossTheEdges) {
  for (int i = 0; i < 300; ++i) {
    const Point centre{float(i * 37 % 160 - 30), float(i * 53 % 160 - 30)};
    add({i % 9 ? flag.get() : nullptr}, centre, {(i % 23 - 11) * 0.7f + 0.001f, (i % 7) * 1.3f + 0.01f},
        i * 13);
  }
  renderer->present(frame);
  shoot();
}

TEST_P(RendererTest, TellsWhenAPictureWasNotSaved) {
  EXPECT_FALSE(renderer->save_png(frame, folder.path() / "no such folder/shot.png"));
  EXPECT_FALSE(renderer->save_png(frame, "/dev/full"));
}

INSTANTIATE_TEST_SUITE_P(Sdl, RendererTest, testing::Values("opengl", "opengles2", "software"),
                         [](const auto& test) { return test.param; });

}  // namespace
}  // namespace engine::sdl
