#include "engine/sdl/gallery.h"

#include "engine/log.h"
#include "engine/sdl/picture.h"

namespace engine::sdl {
namespace {

Image upload(const Pixels& pixels, SDL_Renderer& renderer) {
  if (!pixels.surface) return {};
  const auto [x, y, width, height] = pixels.part;
  TextureHandle texture(
      SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height));
  if (SDL_UpdateTexture(texture.get(), nullptr, pixels.surface->pixels, pixels.surface->pitch) != 0)
    return {};
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  return {std::move(texture), {float(x), float(y), float(width), float(height)}, pixels.opaque};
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

void Gallery::prepare(const Frame& frame, SDL_Renderer& renderer) {
  for (const Pass& pass : frame.passes) {
    for (const Quad& quad : pass.quads) {
      if (!quad.texture || images_.contains(quad.texture)) continue;
      const auto& entry = static_cast<const Entry&>(*quad.texture);
      const Image& image = images_[&entry] = upload(decode_picture(entry.file), renderer);
      if (!image.texture) warn("cannot load picture " + entry.name());
    }
  }
}

}  // namespace engine::sdl
