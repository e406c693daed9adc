// The yardstick: an SDL loop that draws one full-screen picture.
//
//   bench_bare PICTURE [start]     with "start", it ends as soon as the picture shows
#include <SDL_image.h>

#include "engine/sdl/handles.h"
#include "figures.h"

int main(int count, char** words) {
  using namespace engine::sdl;
  const Subsystem video(SDL_INIT_VIDEO);
  const WindowHandle window(SDL_CreateWindow("bare", 0, 0, 768, 1024, SDL_WINDOW_OPENGL));
  const RendererHandle renderer(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_PRESENTVSYNC));
  const TextureHandle picture(IMG_LoadTexture(renderer.get(), words[1]));
  if (!picture) throw Error("cannot draw");

  const auto draw = [&] {
    SDL_PumpEvents();
    SDL_RenderClear(renderer.get());
    SDL_RenderCopy(renderer.get(), picture.get(), nullptr, nullptr);
    SDL_RenderPresent(renderer.get());
  };
  draw();
  if (count > 2) std::_Exit(0);

  std::vector<double> frames(3000);
  for (double& frame : frames) frame = bench::milliseconds_for(draw);
  bench::report("bare_frame", bench::percentile(frames, 50));
  bench::report("bare_memory", bench::memory("VmHWM:"));
}
