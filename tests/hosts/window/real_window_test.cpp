// The real program in a real window, on an X server of its own, played with the X server's own pointer. Each
// look at the screen finds the game's picture in it, and every gesture is aimed at what that picture shows.
#include <gmock/gmock.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <ranges>
#include <span>
#include <thread>

#include "app/design.h"
#include "app/sounds.h"
#include "engine/sdl/picture.h"
#include "hosts/desktop/desktop_host.h"
#include "hosts/identity.h"
#include "hosts/window/x_server.h"

namespace tandoloop::test {
namespace {

using namespace std::chrono_literals;
using namespace testing;

constexpr std::uint32_t rgb(Color color) { return color.red << 16 | color.green << 8 | color.blue; }

// The box around all that isn't margin.
SDL_Rect picture_in(const Shot& shot) {
  int left = shot.width, top = shot.height, right = -1, bottom = -1;
  for (int y = 0; y < shot.height; ++y) {
    for (int x = 0; x < shot.width; ++x) {
      if (shot.at(x, y) == rgb(kMargin)) continue;
      left = std::min(left, x), right = std::max(right, x), top = std::min(top, y),
      bottom = std::max(bottom, y);
    }
  }
  return {left, top, right - left + 1, bottom - top + 1};
}

bool is_green(std::uint32_t color) {
  const int red = color >> 16 & 255, green = color >> 8 & 255, blue = color & 255;
  return green > red + 40 && green > blue + 40;
}

bool alike(std::uint32_t one, std::uint32_t other) {
  return std::ranges::all_of(std::array{0, 8, 16}, [&](int shift) {
    return std::abs(int(one >> shift & 255) - int(other >> shift & 255)) <= 40;
  });
}

// Width over height of the patch of one colour that holds `seed`.
double roundness(const Shot& shot, SDL_Point seed) {
  const std::uint32_t color = shot.at(seed.x, seed.y);
  std::vector<bool> seen(shot.pixels.size());
  std::vector<SDL_Point> next{seed};
  SDL_Rect box{seed.x, seed.y, 1, 1};
  while (!next.empty()) {
    const SDL_Point at = next.back();
    next.pop_back();
    if (at.x < 0 || at.y < 0 || at.x >= shot.width || at.y >= shot.height) continue;
    if (seen[at.y * shot.width + at.x] || !alike(shot.at(at.x, at.y), color)) continue;
    seen[at.y * shot.width + at.x] = true;
    const SDL_Rect pixel{at.x, at.y, 1, 1};
    SDL_UnionRect(&box, &pixel, &box);
    next.insert(next.end(), {{at.x + 1, at.y}, {at.x - 1, at.y}, {at.x, at.y + 1}, {at.x, at.y - 1}});
  }
  return double(box.w) / box.h;
}

// A finger that goes down, slides to each point in turn and rests there, and lifts.
struct Stroke {
  struct Leg {
    Point to;
    std::chrono::milliseconds rest{};
    int moves = 20;
  };
  Point from;
  std::vector<Leg> legs;
};

Stroke tap(float x, float y) { return {{x, y}, {}}; }
Stroke drag(float x, float y, float to_x, float to_y) { return {{x, y}, {{{to_x, to_y}}}}; }
Stroke quick_drag(float x, float y, float to_x, float to_y) { return {{x, y}, {{{to_x, to_y}, {}, 5}}}; }

// What the log says once the strokes have done their work. They are tried again until it does.
struct Step {
  const char* logged;
  std::vector<Stroke> strokes;
};

// Points in the play button's green, and in the middle of each patient's face, in design units.
constexpr std::array kRoundThings{Point{325, 579}, Point{381, 308}, Point{679, 450}, Point{542, 459},
                                  Point{530, 303}};

const std::vector<Step> kHeartOperation{
    {"Tandoloop_Level_screen_surgery", {tap(375, 579)}},
    {"Tandoloop_Heart_Operation_View", {tap(556, 725)}},

    {"heart beat.mp3", {drag(145, 170, 465, 295)}},
    {"x-ray.mp3", {drag(330, 170, 450, 420)}},
    {"sound: ECG.mp3", {drag(530, 150, 530, 255)}},
    {"sound: saline.mp3", {drag(690, 150, 535, 205)}},
    {"light put.mp3", {drag(660, 790, 600, 520)}},

    {"cotton rub.mp3", {drag(132, 180, 354, 765)}},
    {"done...done...done", {drag(316, 204, 330, 820), drag(390, 790, 390, 410)}},
    {"scissor pick.mp3", {drag(480, 204, 345, 630)}},
    {"scissor pick.mp3", {drag(652, 204, 405, 630)}},

    {"scissor pick.mp3", {drag(90, 200, 460, 820)}},
    {"cut the artery.mp3", {drag(250, 200, 360, 700)}},
    {"Scissor cut.mp3", {drag(410, 170, 390, 750)}},
    {"make another cut also", {tap(480, 720)}},
    {"Scissor cut.mp3", {drag(410, 160, 440, 800)}},
    {"time to insert a small tube", {tap(490, 760)}},
    {"pipe put.mp3", {drag(550, 170, 375, 825)}},
    {"sound: cream.mp3", {drag(660, 180, 430, 765)}},
    {"sound: cream.mp3", {drag(660, 170, 430, 825)}},

    {"stitches.mp3", {drag(270, 190, 375, 725)}},
    {"stitches.mp3", {drag(270, 190, 375, 645)}},
    {"stitches.mp3", {drag(270, 190, 375, 535)}},
    {"stitches.mp3", {drag(270, 190, 375, 485)}},
    {"sound: bandage.mp3", {drag(450, 190, 400, 790)}},
    {"Tandoloop_Heart_Done", {}},
    {"Tandoloop_Level_screen_surgery", {tap(384, 170)}},
};

// East, west, a little north and east again, the stick takes the lens along the middle row of sores and then
// the row above it. Each long rest lets the lens cross the screen, whose edge stops it.
const Stroke kScan{{663, 217},
                   {{{708, 217}, 1800ms}, {{618, 217}, 3000ms}, {{663, 262}, 250ms}, {{708, 217}, 3000ms}}};

const std::vector<Step> kLiverExamination{
    {"Tandoloop_Level_screen_surgery", {tap(375, 579)}},
    {"Tandoloop_phase4_liver_surgery", {tap(556, 320)}},
    {"gel drop.mp3", {drag(116, 196, 299, 254)}},
    {"Tandoloop_Blood_Bacteria1", {drag(265, 178, 483, 265)}},
    {"case 1:", {kScan}},
    {kCompletionSound,
     {{{461, 199},
       {{{336, 380}}, {{312, 380}}, {{360, 380}}, {{312, 380}}, {{360, 380}}, {{312, 380}}, {{360, 380}}}}}},
    // The mask goes sideways only left of its panel.
    {kCompletionSound, {{{541, 127}, {{{480, 128}}, {{382, 449}}}}}},
};

// The gear, and a piece of the lamp's arm where a drag to (700, 600) leaves it.
constexpr std::array kShownOnlyByALampThatIsOut{Point{59, 924}, Point{620, 704}};

class RealWindow : public Test {
 protected:
  // Starts the program in a window of `size`, and waits for it to be shown.
  void start(SDL_Point size) {
    game_.emplace(std::vector<std::string>{"DISPLAY=" + x_.name(), TANDOLOOP_PROGRAM, "--verbose", "--size",
                                           std::to_string(size.x) + "x" + std::to_string(size.y)},
                  kTimeLimit);
    ASSERT_TRUE(x_.find_window(kTitle));
  }

  void resize(SDL_Point size) { x_.resize(size); }

  // Looks until the picture is of the game's shape, as large as fits and centred, and at most for a few
  // seconds. Then saves the shot in TANDOLOOP_SHOTS, where that is set.
  Shot look(const std::string& name) {
    for (int tries = 0;; ++tries) {
      const Shot shot = x_.shoot();
      picture_ = picture_in(shot);
      const SDL_Rect fitting = engine::sdl::fit(kDesignSize, {shot.width, shot.height});
      if (SDL_RectEquals(&picture_, &fitting) || tries == 50) {
        EXPECT_THAT(picture_, FieldsAre(fitting.x, fitting.y, fitting.w, fitting.h)) << name;
        save(shot, name);
        return shot;
      }
      std::this_thread::sleep_for(100ms);
    }
  }

  // Once the title has settled, the roundness of its play button and of the faces of the four patients. The
  // button is settled when it is green, and stays the same in three looks over half a second. The title must
  // have asked for its popup, after which the button soon grows.
  std::vector<double> round_things_on_the_title(const std::string& shape) {
    std::vector<std::vector<double>> looks;
    for (int tries = 0; tries < 60; ++tries) {
      const Shot shot = look("title " + shape);
      if (HasFailure()) return {};
      std::vector<double>& found = looks.emplace_back();
      for (const Point seed : kRoundThings) found.push_back(roundness(shot, on_screen(seed)));
      const std::uint32_t button = shot.at(on_screen(kRoundThings[0]).x, on_screen(kRoundThings[0]).y);
      if (!is_green(button)) looks.clear();
      if (looks.size() >= 3 && std::ranges::all_of(looks | std::views::reverse | std::views::take(3),
                                                   [&](const auto& each) { return each == found; }))
        break;
      std::this_thread::sleep_for(250ms);
    }
    const std::vector<double> found = looks.empty() ? std::vector<double>{} : looks.back();
    for (std::size_t i = 0; i < found.size(); ++i)
      std::printf("%s: roundness at (%g, %g) %.3f\n", shape.c_str(), kRoundThings[i].x, kRoundThings[i].y,
                  found[i]);
    return found;
  }

  void stroke(const Stroke& stroke) {
    x_.move_pointer(on_screen(stroke.from));
    x_.press_button(true);
    std::this_thread::sleep_for(50ms);
    Point at = stroke.from;
    for (const Stroke::Leg& leg : stroke.legs) {
      for (int move = 1; move <= leg.moves; ++move) {
        x_.move_pointer(on_screen(at + (leg.to - at) * (float(move) / leg.moves)));
        std::this_thread::sleep_for(20ms);
      }
      at = leg.to;
      std::this_thread::sleep_for(leg.rest);
    }
    x_.press_button(false);
  }

  void back() { x_.press_escape(); }

  // The share of pixels that look alike in two shots, in a square of 30 around a point of the design.
  double alike_around(const Shot& one, const Shot& other, Point design) const {
    const SDL_Point middle = on_screen(design);
    int same = 0;
    for (int y = middle.y - 15; y < middle.y + 15; ++y) {
      for (int x = middle.x - 15; x < middle.x + 15; ++x) same += alike(one.at(x, y), other.at(x, y));
    }
    return same / 900.0;
  }

  // Repeats the gesture until a new line of the log holds the text, as a child goes by the voice.
  bool until_logged(const std::string& text, const std::function<void()>& gesture) {
    for (int tries = 0; tries < 30; ++tries) {
      gesture();
      if (game_->wait_for(text, 1s)) return true;
    }
    ADD_FAILURE() << "no '" << text << "' after " << game_->lines.size() << " lines of log";
    return false;
  }

  bool play(const Step& step) {
    return until_logged(step.logged, [&] {
      for (const Stroke& each : step.strokes) stroke(each);
    });
  }

  std::optional<Program> game_;

 private:
  static constexpr int kTimeLimit = 280;

  // Where a point of the design is shown in the last look.
  SDL_Point on_screen(Point design) const {
    return {picture_.x + int(design.x * picture_.w / kDesignSize.width),
            picture_.y + int((kDesignSize.height - design.y) * picture_.h / kDesignSize.height)};
  }

  static void save(const Shot& shot, const std::string& name) {
    const char* folder = std::getenv("TANDOLOOP_SHOTS");
    if (!folder) return;
    const engine::sdl::SurfaceHandle surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(shot.pixels.data()), shot.width,
                                           shot.height, 32, shot.width * 4, SDL_PIXELFORMAT_RGB888));
    engine::sdl::write_png(*surface, std::filesystem::path(folder) / (name + ".png"));
  }

  XServer x_;
  SDL_Rect picture_{};
};

std::string shape_name(SDL_Point size) { return std::to_string(size.x) + "x" + std::to_string(size.y); }

constexpr std::array kShapes{SDL_Point{768, 1024}, SDL_Point{1600, 900}, SDL_Point{900, 1600}};

// Width over height, against the same at the design's size, which a stretch to another shape would change.
MATCHER(IsAsRound, "") { return std::abs(std::get<0>(arg) / std::get<1>(arg) - 1) < 0.05; }

TEST_F(RealWindow, KeepsTheGamesShapeAndWhereItIsTouchedThroughEveryResize) {
  start(kShapes[0]);
  ASSERT_TRUE(game_->wait_for("host: mainScreenTrue", 60s));
  const std::vector<double> at_design_size = round_things_on_the_title("768x1024");

  for (const SDL_Point size : {kShapes[1], kShapes[2], kShapes[0]}) {
    const std::string shape = shape_name(size);
    resize(size);
    EXPECT_THAT(round_things_on_the_title(shape), Pointwise(IsAsRound(), at_design_size)) << shape;
    ASSERT_TRUE(until_logged("Tandoloop_Level_screen_surgery", [this] { stroke(tap(375, 579)); })) << shape;
    ASSERT_TRUE(until_logged("Tandoloop_Main_screen_surgry", [this] { back(); })) << shape;
    ASSERT_TRUE(game_->wait_for("host: mainScreenTrue", 30s));
  }
}

class PlaysTheHeartOperation : public RealWindow, public WithParamInterface<SDL_Point> {};

TEST_P(PlaysTheHeartOperation, FromTheSplashUntilItQuits) {
  start(GetParam());
  look("heart " + shape_name(GetParam()));
  for (const Step& step : kHeartOperation) {
    if (!play(step)) return;
    // Each new scene is looked for in the picture again, and aimed at there.
    if (std::string_view(step.logged).starts_with("Tandoloop_"))
      look(shape_name(GetParam()) + " " + step.logged);
  }
  ASSERT_TRUE(until_logged("Tandoloop_Main_screen_surgry", [this] { back(); }));
  ASSERT_TRUE(until_logged("host: getInstance", [this] { back(); }));
  EXPECT_EQ(game_->finish(), 0);
  EXPECT_THAT(game_->lines, Not(Contains(StartsWith("tandoloop:"))));
  // Said as the new tube goes in, while the mixer's thread decodes that moment's sounds with the libraries
  // hushed.
  EXPECT_THAT(game_->lines, Contains("sound: let me apply some empty septic cream .mp3"));
}

TEST_F(RealWindow, ATapSendsALampThatWasLeftOutHome) {
  start(kShapes[0]);
  look("liver");
  for (const Step& step : kLiverExamination) {
    if (!play(step)) return;
    if (std::string_view(step.logged).starts_with("Tandoloop_")) look(step.logged);
  }
  std::this_thread::sleep_for(2s);
  const Shot at_home = look("lamp at home");
  // Let go off its target, the lamp goes home and can't go again for a moment, in which a drag on the wall
  // takes it along and leaves it out.
  ASSERT_TRUE(play({"drag the light .mp3", {drag(608, 842, 600, 650), quick_drag(700, 300, 700, 600)}}));
  std::this_thread::sleep_for(1s);
  const Shot left_out = look("lamp left out");
  ASSERT_TRUE(play({"(POSX*100,", {tap(100, 600)}}));
  std::this_thread::sleep_for(1s);
  const Shot sent_home = look("lamp sent home");
  for (const Point spot : kShownOnlyByALampThatIsOut) {
    EXPECT_LT(alike_around(at_home, left_out, spot), 0.9) << spot.x << ", " << spot.y;
    EXPECT_GT(alike_around(at_home, sent_home, spot), 0.95) << spot.x << ", " << spot.y;
  }

  ASSERT_TRUE(play({"light put.mp3", {drag(608, 842, 583, 484)}}));
  EXPECT_THAT(game_->lines, Not(Contains(StartsWith("tandoloop:"))));
}

INSTANTIATE_TEST_SUITE_P(RealWindow, PlaysTheHeartOperation, ValuesIn(kShapes),
                         [](const auto& size) { return shape_name(size.param); });

}  // namespace
}  // namespace tandoloop::test
