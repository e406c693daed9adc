#include "engine/sdl/gallery.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

#include "engine/sdl/window.h"
#include "support/assets_folder.h"

namespace engine::sdl {
namespace {

// Where each picture lies: the page, by the order in which the pictures first used it, and the box on it.
using Layout = std::vector<std::pair<int, std::array<int, 4>>>;

// Pictures of a scene asked for ahead, and then a frame that needs another at once, asked for after them:
// `decoded_first` says whether the decoders are done with the first ones before the frame comes.
Layout layout_of(bool decoded_first) {
  const Window window = Window::off_screen({100, 100});
  const RendererHandle renderer{SDL_CreateRenderer(window.get(), -1, 0)};
  Gallery gallery;
  const auto picture = [&](const char* name) {
    const Path file = tandoloop::test::assets_folder() / "pictures" / name;
    const Pixels pixels = decode_picture(file);
    return gallery.add(file, {float(pixels.surface->w), float(pixels.surface->h)});
  };
  const auto frame_of = [](const std::vector<std::unique_ptr<Texture>>& textures) {
    Frame frame{{768, 1024}, {{{0, 0, 768, 1024}}}};
    for (const auto& texture : textures) {
      frame.passes[0].quads.push_back(
          {texture.get(), Rect::of(texture->size()), {{{0, 0}, {100, 0}, {100, 100}, {0, 100}}}});
    }
    return frame;
  };
  std::vector<std::unique_ptr<Texture>> ahead, now;
  for (const char* name :
       {"Done_Body.png", "phase4_char1_face.png", "phase4_left_hair.png", "Done_Button.png"})
    ahead.push_back(picture(name));
  now.push_back(picture("back_button.png"));

  const Frame coming = frame_of(ahead);
  gallery.ready_for(coming, *renderer);
  while (decoded_first && !gallery.ready_for(coming, *renderer)) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  gallery.prepare(frame_of(now), *renderer);
  gallery.prepare(coming, *renderer);

  Layout layout;
  std::vector<SDL_Texture*> pages;
  for (const auto* textures : {&ahead, &now}) {
    for (const auto& texture : *textures) {
      const Image& image = gallery[*texture];
      if (std::ranges::find(pages, image.texture) == pages.end()) pages.push_back(image.texture);
      const SDL_Rect box = image.place.box();
      layout.push_back(
          {int(std::ranges::find(pages, image.texture) - pages.begin()), {box.x, box.y, box.w, box.h}});
    }
  }
  return layout;
}

// However far the decoders have come, pictures go on the pages in the order that they were asked for, so
// that a replay of the same game draws the same calls.
TEST(Gallery, LaysPicturesOnPagesInTheOrderThatTheyWereAskedFor) {
  const Layout decoded_first = layout_of(true);
  EXPECT_EQ(layout_of(false), decoded_first);
  EXPECT_EQ(decoded_first.front().second[0], 1) << "the first picture asked for lies at the page's corner";
}

}  // namespace
}  // namespace engine::sdl
