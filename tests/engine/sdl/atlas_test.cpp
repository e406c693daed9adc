#include "engine/sdl/atlas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>

#include "engine/sdl/window.h"

namespace engine::sdl {
namespace {

class AtlasTest : public testing::Test {
 protected:
  Atlas::Place put(int width, int height) {
    const SDL_Rect part{0, 0, width, height};
    return atlas.put(*picture, part, *renderer);
  }

  Atlas::Place put_part(const SDL_Rect& part) { return atlas.put(*picture, part, *renderer); }

  // The pixels of a box of a texture, row by row, as copied without filtering or blending.
  std::vector<Uint32> read(SDL_Texture& texture, const SDL_Rect& box) {
    const TextureHandle target(
        SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, box.w, box.h));
    std::vector<Uint32> pixels(std::size_t(box.w) * box.h);
    SDL_SetTextureScaleMode(&texture, SDL_ScaleModeNearest);
    SDL_SetTextureBlendMode(&texture, SDL_BLENDMODE_NONE);
    EXPECT_EQ(SDL_SetRenderTarget(renderer.get(), target.get()), 0);
    SDL_RenderCopy(renderer.get(), &texture, &box, nullptr);
    EXPECT_EQ(
        SDL_RenderReadPixels(renderer.get(), nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), box.w * 4), 0);
    SDL_SetRenderTarget(renderer.get(), nullptr);
    return pixels;
  }

  static bool overlap(const SDL_Rect& one, const SDL_Rect& other) {
    return SDL_HasIntersection(&one, &other);
  }

  // A place's box with the ring of edge pixels around the picture's own.
  static SDL_Rect ringed(const Atlas::Place& place) {
    const SDL_Rect box = place.box();
    return {box.x - 1, box.y - 1, box.w + 2, box.h + 2};
  }

  // Whether a box of `size` finds room on a page beside `boxes`. A box that fits can slide up and to the left
  // until it meets the page's edge or another box, so it fits at such a corner if it fits at all.
  static bool has_room(const std::vector<SDL_Rect>& boxes, SDL_Point page, SDL_Point size) {
    std::vector<int> lefts{0}, tops{0};
    for (const SDL_Rect& box : boxes) {
      lefts.push_back(box.x + box.w);
      tops.push_back(box.y + box.h);
    }
    for (const int x : lefts) {
      for (const int y : tops) {
        const SDL_Rect there{x, y, size.x, size.y};
        if (x + size.x <= page.x && y + size.y <= page.y &&
            std::ranges::none_of(boxes, [&](const SDL_Rect& box) { return overlap(box, there); })) {
          return true;
        }
      }
    }
    return false;
  }

  // Checks the rules of pages after a picture of `width` by `height` was put, the last of `places`: that it
  // has its place on a page, overlapping no other, and that it opened a page only where no page had room.
  void check_put(const std::vector<Atlas::Place>& places, int width, int height, std::size_t pages_before) {
    const SDL_Point page = Atlas::page_for(*renderer);
    const Atlas::Place& put = places.back();
    ASSERT_NE(put.texture(), nullptr);
    ASSERT_EQ(put.box().w, width);
    ASSERT_EQ(put.box().h, height);
    const SDL_Rect box = ringed(put);
    ASSERT_TRUE(box.x >= 0 && box.y >= 0 && box.x + box.w <= page.x && box.y + box.h <= page.y);
    std::map<const SDL_Texture*, std::vector<SDL_Rect>> pages;
    for (auto other = places.begin(); other + 1 != places.end(); ++other) {
      pages[other->texture()].push_back(ringed(*other));
      if (other->texture() == put.texture()) {
        ASSERT_FALSE(overlap(ringed(*other), box));
      }
    }
    if (atlas.pages() == pages_before) return;
    for (const auto& [texture, boxes] : pages) {
      ASSERT_FALSE(has_room(boxes, page, {box.w, box.h})) << "a page had room for " << width << "x" << height;
    }
  }

  Window window = Window::off_screen({100, 100});
  RendererHandle renderer{SDL_CreateRenderer(window.get(), -1, 0)};
  SurfaceHandle picture{SDL_CreateRGBSurfaceWithFormat(0, 1100, 1100, 32, SDL_PIXELFORMAT_ARGB8888)};
  Atlas atlas;
};

TEST_F(AtlasTest, PicturesOfAnySizeShareAPageAndGiveTheirRoomBack) {
  std::vector<Atlas::Place> places;
  for (const auto& [width, height] :
       {std::pair{40, 40}, {30, 36}, {500, 300}, {40, 40}, {100, 20}, {300, 600}}) {
    places.push_back(put(width, height));
    ASSERT_EQ(places.back().texture(), places.front().texture());
    EXPECT_EQ(places.back().box().w, width);
    EXPECT_EQ(places.back().box().h, height);
  }
  for (std::size_t one = 0; one < places.size(); ++one) {
    for (std::size_t other = one + 1; other < places.size(); ++other) {
      // With the rings of edge pixels around them.
      const auto ringed = [](SDL_Rect box) { return SDL_Rect{box.x - 1, box.y - 1, box.w + 2, box.h + 2}; };
      EXPECT_FALSE(overlap(ringed(places[one].box()), ringed(places[other].box()))) << one << ", " << other;
    }
  }

  // A picture that comes back after it was let go of takes the room that it left.
  const SDL_Rect left = places[1].box();
  places[1] = {};
  EXPECT_EQ(put(30, 36).box().x, left.x);
  // When all have gone, the page stays for others, with all its room.
  const SDL_Texture* page = places.front().texture();
  places.clear();
  const Atlas::Place next = put(40, 40);
  EXPECT_EQ(next.texture(), page);
  EXPECT_EQ(next.box().x, 1);
  EXPECT_EQ(atlas.pages(), 1u);
}

TEST_F(AtlasTest, OpensAnotherPageWhenOneIsFullAndLetsGoOfItWhenItsPicturesHaveGone) {
  const SDL_Point page = Atlas::page_for(*renderer);
  std::vector<Atlas::Place> places;
  // Pictures of 100 by 100 with their rings, one more than a page holds.
  const int more = (page.x / 102) * (page.y / 102) + 1;
  for (int count = 0; count < more; ++count) places.push_back(put(100, 100));
  EXPECT_EQ(atlas.pages(), 2u);
  EXPECT_NE(places.back().texture(), places.front().texture());
  EXPECT_EQ(put(page.x - 1, 10).texture(), nullptr);
  EXPECT_EQ(put(0, 10).texture(), nullptr);

  places.pop_back();
  EXPECT_EQ(atlas.pages(), 1u);
  // The first page's room is still there, but for the picture that left it.
  places.erase(places.begin() + 1);
  EXPECT_EQ(put(100, 100).texture(), places.front().texture());
}

// Steps of putting pictures on pages and letting them go.
struct Step {
  // The size of a picture to put, or where `drop` says, none.
  int width = 0, height = 0;
  // Else the place to let go of, by the order that the places still there were put in.
  std::size_t drop = 0;
  // Whether the picture opens a page.
  bool opens = false;
};

struct PackingCase {
  const char* what;
  std::vector<Step> steps;
};

// Pictures of 1022 by 510 with their rings take a quarter of a page of 2048 by 1024 each.
const PackingCase kPackingCases[] = {
    {"room across what two pictures one above the other left",
     {{1022, 510, 0, true},
      {1022, 510},
      {1022, 510},
      {1022, 510},
      {.drop = 0},
      {.drop = 1},
      {1022, 1022},
      {1, 1, 0, true}}},
    {"room across what two pictures side by side left",
     {{1022, 510, 0, true},
      {1022, 510},
      {1022, 510},
      {1022, 510},
      {.drop = 0},
      {.drop = 0},
      {2046, 510},
      {1, 1, 0, true}}},
    {"room around a small picture that stays, across what others left",
     {{1022, 510, 0, true},
      {1022, 510},
      {1022, 510},
      {1022, 510},
      {.drop = 0},
      {.drop = 1},
      {.drop = 1},
      {100, 100},
      {1500, 400},
      {900, 400},
      {600, 600, 0, true}}},
    {"a picture as large as a page",
     {{2046, 1022, 0, true},
      {1, 1, 0, true},
      {.drop = 0},
      {2046, 1022, 0, true},
      {.drop = 0},
      {.drop = 0},
      {30, 30}}},
};

TEST_F(AtlasTest, APictureFindsRoomOnAPageWhereverItsFreePixelsHoldItsBox) {
  ASSERT_EQ(Atlas::page_for(*renderer).x, Atlas::kPage.x);
  ASSERT_EQ(Atlas::page_for(*renderer).y, Atlas::kPage.y);
  for (const auto& [what, steps] : kPackingCases) {
    SCOPED_TRACE(what);
    atlas.clear();
    std::vector<Atlas::Place> places;
    for (const Step& step : steps) {
      if (!step.width) {
        places.erase(places.begin() + std::ptrdiff_t(step.drop));
        continue;
      }
      const std::size_t pages = atlas.pages();
      places.push_back(put(step.width, step.height));
      check_put(places, step.width, step.height, pages);
      EXPECT_EQ(atlas.pages() > pages, step.opens) << step.width << "x" << step.height;
    }
    places.clear();
  }
}

TEST_F(AtlasTest, PicturesThatComeAndGoNeitherOverlapNorOpenPagesThatAreNotNeeded) {
  std::mt19937 random(7);
  const auto below = [&](int limit) { return std::uniform_int_distribution(1, limit)(random); };
  std::vector<Atlas::Place> places;
  for (int step = 0; step < 1500; ++step) {
    if (!places.empty() && below(100) <= 45) {
      places.erase(places.begin() + below(int(places.size())) - 1);
    } else {
      // Mostly small pictures, as a scene's are, and now and then one of a good part of the screen.
      const int largest = below(100) <= 80 ? 160 : 900;
      const int width = below(largest), height = below(largest * 3 / 4);
      const std::size_t pages = atlas.pages();
      places.push_back(put(width, height));
      ASSERT_NO_FATAL_FAILURE(check_put(places, width, height, pages)) << "step " << step;
    }
    // A page goes with its last picture, but for the one that stays.
    std::map<const SDL_Texture*, int> pages;
    for (const Atlas::Place& place : places) ++pages[place.texture()];
    ASSERT_EQ(atlas.pages(), std::max<std::size_t>(pages.size(), 1)) << "step " << step;
  }
}

TEST_F(AtlasTest, PutsThePartOfAPictureWithARingOfItsEdgePixelsAroundIt) {
  // Every pixel its own colour, opaque.
  const auto colour = [](int x, int y) { return Uint32(0xFF000000 | x << 12 | y); };
  for (int y = 0; y < 40; ++y) {
    for (int x = 0; x < 40; ++x) {
      static_cast<Uint32*>(picture->pixels)[y * picture->pitch / 4 + x] = colour(x, y);
    }
  }
  // Two parts side by side on one page, so that the ring of one can't borrow the other's pixels.
  for (const SDL_Rect& part : {SDL_Rect{3, 5, 7, 4}, SDL_Rect{20, 1, 1, 9}, SDL_Rect{11, 30, 12, 1}}) {
    const Atlas::Place place = put_part(part);
    ASSERT_NE(place.texture(), nullptr);
    const SDL_Rect box = place.box(), ringed{box.x - 1, box.y - 1, box.w + 2, box.h + 2};
    const std::vector<Uint32> shown = read(*place.texture(), ringed);
    for (int y = -1; y <= part.h; ++y) {
      for (int x = -1; x <= part.w; ++x) {
        const Uint32 wanted =
            colour(part.x + std::clamp(x, 0, part.w - 1), part.y + std::clamp(y, 0, part.h - 1));
        ASSERT_EQ(shown[(y + 1) * ringed.w + x + 1], wanted) << part.x << ": " << x << ", " << y;
      }
    }
  }
}

}  // namespace
}  // namespace engine::sdl
