// Counts the instructions of a replay's frames, step by step, under callgrind: loaded ahead of any checkout's
// bench_replay, it reads the tape as the replay takes it in, and finds the frames at SDL's calls.
// Instructions don't move with the machine's load, where a frame's time moves by a quarter and more.
//
//   LP_NUM_THREADS=0 LD_PRELOAD=libbench_instructions.so valgrind --tool=callgrind --instr-atstart=no
//       --separate-threads=yes bench_replay ROOT frames <TAPE
//
// Only the thread that draws counts: the decoders' work goes on beside whichever frame it falls in. Mesa's
// rasteriser must paint on that thread, hence LP_NUM_THREADS. Nor does making the pictures' textures count,
// which falls in whichever frame the decoders are done for, nor decoding a picture there, which the game does
// for a frame that is due before a decoder is done with it: under valgrind that happens now and then, to a
// picture that where the decoders were quicker would have been decoded beside the frames before. A frame
// takes about a second to paint there, so one tick of each BENCH_EVERY (32 unless it says otherwise) of a
// step is counted, from BENCH_PHASE on (half of BENCH_EVERY unless it says otherwise), by the ticks of the
// tape, which a scene that waits for its pictures doesn't shift. Replays with other phases, side by side,
// count other ticks. The frames in between go to SDL without their calls to draw and aren't shown, but for
// the one just before each counted frame, which readies what the counted one draws with as the frames before
// would have: the rasteriser's compiled shaders. What a call costs the processor doesn't depend on the pixels
// that it finds. Each step's counted frames go into a dump of their own, whose label is "COUNT STEP".
#include <SDL2/SDL.h>
#include <dlfcn.h>
#include <valgrind/callgrind.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <streambuf>
#include <string>
#include <thread>

namespace {

// Which frames are drawn and which counted, as the replay comes to the tape's lines.
class Counter : public std::streambuf {
 public:
  Counter() {
    const char* every = std::getenv("BENCH_EVERY");
    every_ = every ? std::max(2, std::atoi(every)) : 32;
    const char* phase = std::getenv("BENCH_PHASE");
    phase_ = phase ? std::max(1, std::atoi(phase)) : every_ / 2;
    std::cin.rdbuf(this);
  }
  ~Counter() override { end_step(); }

  bool draws() const { return draws_; }
  // Leaves out of the count what `work` does on the thread that draws. The decoders' threads aren't counted.
  auto apart(const auto& work) {
    if (std::this_thread::get_id() != drawing_) return work();
    if (counts_) CALLGRIND_TOGGLE_COLLECT;
    const auto result = work();
    if (counts_) CALLGRIND_TOGGLE_COLLECT;
    return result;
  }

  // Once the frame is presented.
  void presented() {
    if (counts_) {
      CALLGRIND_STOP_INSTRUMENTATION;
      ++counted_;
    }
    draws_ = counts_ = false;
  }

 private:
  // Hands the tape on a line at a time, so that each line is seen just as the replay comes to it.
  int_type underflow() override {
    line_.clear();
    for (int letter; (letter = std::getchar()) != EOF;) {
      line_ += char(letter);
      if (letter == '\n') break;
    }
    if (line_.starts_with("step ")) begin_step(line_.substr(5, line_.size() - 6));
    // The replay ticks once it has read the line, and the tick draws a frame.
    if (line_.starts_with("tick")) {
      const int tick = tick_++;
      counts_ = counted_at(tick);
      draws_ = counts_ || counted_at(tick + 1);
      if (counts_) CALLGRIND_START_INSTRUMENTATION;
    }
    if (line_.empty()) return traits_type::eof();
    setg(line_.data(), line_.data(), line_.data() + line_.size());
    return traits_type::to_int_type(line_[0]);
  }

  bool counted_at(int tick) const { return tick >= phase_ && (tick - phase_) % every_ == 0; }

  void begin_step(const std::string& step) {
    end_step();
    step_ = step;
    tick_ = 0;
  }

  // A dump holds only the thread that callgrind takes to be running. Between frames, with nothing
  // instrumented, it looks for a switch of threads only once in some thousand blocks, so the audio thread
  // could still be taken to run and get the step's dump, and the step's frames would go into the next step's.
  // An instrumented block tells it which thread runs; the few instructions until collecting stops count.
  void end_step() {
    if (!counted_) return;
    const std::string label = std::to_string(counted_) + ' ' + step_;
    CALLGRIND_START_INSTRUMENTATION;
    CALLGRIND_TOGGLE_COLLECT;
    CALLGRIND_DUMP_STATS_AT(label.c_str());
    CALLGRIND_TOGGLE_COLLECT;
    CALLGRIND_STOP_INSTRUMENTATION;
    counted_ = 0;
  }

  std::string line_;
  // The library is loaded, and this made, on the thread that draws.
  std::thread::id drawing_ = std::this_thread::get_id();
  int every_ = 32, phase_ = 16;
  std::string step_;
  int tick_ = 0;
  int counted_ = 0;
  bool draws_ = false, counts_ = false;
};

Counter counter;

template <class Function>
Function real(const char* name) {
  return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" {

SDL_Texture* SDL_CreateTexture(SDL_Renderer* renderer, Uint32 format, int access, int width, int height) {
  static const auto create =
      real<SDL_Texture* (*)(SDL_Renderer*, Uint32, int, int, int)>("SDL_CreateTexture");
  return counter.apart([&] { return create(renderer, format, access, width, height); });
}

int SDL_UpdateTexture(SDL_Texture* texture, const SDL_Rect* box, const void* pixels, int pitch) {
  static const auto update =
      real<int (*)(SDL_Texture*, const SDL_Rect*, const void*, int)>("SDL_UpdateTexture");
  return counter.apart([&] { return update(texture, box, pixels, pitch); });
}

// How pictures are decoded: libpng's, declared here with its types' sizes, as its header isn't at hand, and
// SDL_image's for the others.
int png_image_finish_read(void* image, const void* background, void* buffer, int32_t row_stride,
                          void* colormap) {
  static const auto finish =
      real<int (*)(void*, const void*, void*, int32_t, void*)>("png_image_finish_read");
  return counter.apart([&] { return finish(image, background, buffer, row_stride, colormap); });
}

SDL_Surface* IMG_Load_RW(SDL_RWops* source, int free_source) {
  static const auto load = real<SDL_Surface* (*)(SDL_RWops*, int)>("IMG_Load_RW");
  return counter.apart([&] { return load(source, free_source); });
}

// The calls that draw, which only the frames that are drawn make.

void SDL_RenderPresent(SDL_Renderer* renderer) {
  static const auto present = real<void (*)(SDL_Renderer*)>("SDL_RenderPresent");
  if (counter.draws()) present(renderer);
  counter.presented();
}

int SDL_RenderClear(SDL_Renderer* renderer) {
  static const auto clear = real<int (*)(SDL_Renderer*)>("SDL_RenderClear");
  return counter.draws() ? clear(renderer) : 0;
}

int SDL_RenderFillRect(SDL_Renderer* renderer, const SDL_Rect* box) {
  static const auto fill = real<int (*)(SDL_Renderer*, const SDL_Rect*)>("SDL_RenderFillRect");
  return counter.draws() ? fill(renderer, box) : 0;
}

int SDL_RenderFillRectF(SDL_Renderer* renderer, const SDL_FRect* box) {
  static const auto fill = real<int (*)(SDL_Renderer*, const SDL_FRect*)>("SDL_RenderFillRectF");
  return counter.draws() ? fill(renderer, box) : 0;
}

int SDL_RenderCopy(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* from, const SDL_Rect* to) {
  static const auto copy =
      real<int (*)(SDL_Renderer*, SDL_Texture*, const SDL_Rect*, const SDL_Rect*)>("SDL_RenderCopy");
  return counter.draws() ? copy(renderer, texture, from, to) : 0;
}

int SDL_RenderCopyEx(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* from, const SDL_Rect* to,
                     double angle, const SDL_Point* centre, SDL_RendererFlip flip) {
  static const auto copy = real<int (*)(SDL_Renderer*, SDL_Texture*, const SDL_Rect*, const SDL_Rect*, double,
                                        const SDL_Point*, SDL_RendererFlip)>("SDL_RenderCopyEx");
  return counter.draws() ? copy(renderer, texture, from, to, angle, centre, flip) : 0;
}

int SDL_RenderGeometry(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Vertex* vertices, int count,
                       const int* indices, int index_count) {
  static const auto geometry =
      real<int (*)(SDL_Renderer*, SDL_Texture*, const SDL_Vertex*, int, const int*, int)>(
          "SDL_RenderGeometry");
  return counter.draws() ? geometry(renderer, texture, vertices, count, indices, index_count) : 0;
}
}
