#include "engine/sdl/atlas.h"

#include <gtest/gtest.h>

#include "engine/sdl/window.h"

namespace engine::sdl {
namespace {

class AtlasTest : public testing::Test {
 protected:
  Atlas::Place put(int width, int height) {
    const SDL_Rect part{0, 0, width, height};
    return atlas.put(*picture, part, *renderer);
  }

  static bool overlap(const SDL_Rect& one, const SDL_Rect& other) {
    return SDL_HasIntersection(&one, &other);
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

}  // namespace
}  // namespace engine::sdl
