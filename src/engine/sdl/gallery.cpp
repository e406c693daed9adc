#include "engine/sdl/gallery.h"

#include <future>
#include <queue>

#include "engine/log.h"

namespace engine::sdl {
namespace {

constexpr std::size_t kDecodedAtOnce = 6;

Pixels decode_on_own_thread(const Path& file) {
  Pixels pixels = decode_picture(file);
  // SDL keeps an error text for each thread, and frees it only for the threads that it started.
  SDL_TLSCleanup();
  return pixels;
}

Image upload(Pixels pixels, SDL_Renderer& renderer) {
  if (!pixels.surface) return {};
  const auto [x, y, width, height] = pixels.part;
  TextureHandle texture(
      SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height));
  const SDL_Surface& whole = *pixels.surface;
  const Uint8* corner = static_cast<const Uint8*>(whole.pixels) + y * whole.pitch + x * 4;
  if (SDL_UpdateTexture(texture.get(), nullptr, corner, whole.pitch) != 0) return {};
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  return {std::move(texture),
          {float(x), float(y), float(width), float(height)},
          pixels.opaque,
          std::move(pixels.patches)};
}

}  // namespace

class Gallery::Entry : public Texture {
 public:
  Entry(Gallery& gallery, const Path& path, Size size)
      : Texture(path.filename(), size), file(path), gallery_(gallery) {}
  ~Entry() override { gallery_.images_.erase(this); }

  const Path file;

 private:
  Gallery& gallery_;
};

std::unique_ptr<Texture> Gallery::add(const Path& file, Size size) {
  return std::make_unique<Entry>(*this, file, size);
}

int Gallery::prepare(const Frame& frame, SDL_Renderer& renderer) {
  std::vector<const Entry*> newcomers;
  for (const Pass& pass : frame.passes) {
    for (const Quad& quad : pass.quads) {
      if (quad.texture && images_.try_emplace(quad.texture).second) {
        newcomers.push_back(static_cast<const Entry*>(quad.texture));
      }
    }
  }
  if (!newcomers.empty()) make_images(newcomers, renderer);
  for (const Entry* entry : newcomers) {
    if (!images_[entry].texture) warn("cannot load picture " + entry->name());
  }
  return static_cast<int>(newcomers.size());
}

// A scene's first frame brings dozens of pictures, so a few are decoded ahead while one is uploaded.
void Gallery::make_images(const std::vector<const Entry*>& entries, SDL_Renderer& renderer) {
  const Hush hush;
  std::queue<std::future<Pixels>> decoding;
  auto next = entries.begin();
  for (const Entry* entry : entries) {
    for (; next != entries.end() && decoding.size() < kDecodedAtOnce; ++next) {
      decoding.push(std::async(std::launch::async, decode_on_own_thread, (*next)->file));
    }
    images_[entry] = upload(decoding.front().get(), renderer);
    decoding.pop();
  }
}

}  // namespace engine::sdl
