// Draws the frames that peer_probe wrote with the game's own renderer, in a window, as fast as it can: once
// to have their pictures ready, and then as it is told on its input, a command a line, each answered with
// "done":
//   draw N    draws the next N frames, timed, in turn and round again
//   report    prints the median frame of each step since the last report, "MS FRAMES STEP"; the frames in
//             which a pass fades count as a step of their own
//
//   peer_game FRAMES
//   peer_game FRAMES NUMBER PNG...    saves the frames of those numbers instead, drawn off the screen
//
// It is built against each checkout that tools/peer-frames/measure compares, so it uses nothing but the
// engine's window, its renderer and the frames that it is handed, which all of them have.
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>

#include "engine/sdl/renderer.h"
#include "engine/sdl/window.h"

namespace {

using namespace engine;

// The frames of the file, and for each the times of its step, in milliseconds.
struct Film {
  std::vector<std::unique_ptr<Texture>> pictures;
  std::vector<Frame> frames;
  std::vector<std::vector<double>*> times;
  std::map<std::string, std::vector<double>> times_of_step;

  void read(std::istream& in, Renderer& renderer) {
    for (std::string line; std::getline(in, line);) {
      std::istringstream words(line);
      std::string word;
      words >> word;
      if (word == "picture") {
        std::size_t number;
        Size size;
        std::string file;
        words >> number >> size.width >> size.height >> std::ws;
        std::getline(words, file);
        pictures.resize(std::max(pictures.size(), number + 1));
        pictures[number] = renderer.load(file, size);
      } else if (word == "frame") {
        Frame& frame = frames.emplace_back();
        std::string name;
        words >> frame.size.width >> frame.size.height >> std::ws;
        std::getline(words, name);
        times.push_back(&times_of_step[name]);
      } else if (word == "pass") {
        Pass& pass = frames.back().passes.emplace_back();
        words >> pass.clip.x >> pass.clip.y >> pass.clip.width >> pass.clip.height >> pass.opacity;
      } else if (word == "quad") {
        Quad& quad = frames.back().passes.back().quads.emplace_back();
        int picture, red, green, blue, opacity;
        words >> picture >> quad.window.x >> quad.window.y >> quad.window.width >> quad.window.height;
        for (Point& corner : quad.corners) words >> corner.x >> corner.y;
        words >> red >> green >> blue >> opacity;
        quad.texture = picture < 0 ? nullptr : pictures.at(picture).get();
        quad.color = {std::uint8_t(red), std::uint8_t(green), std::uint8_t(blue)};
        quad.opacity = std::uint8_t(opacity);
      }
    }
  }
};

double median(std::vector<double> values) {
  std::ranges::sort(values);
  return values[values.size() / 2];
}

}  // namespace

int main(int count, char** words) {
  // Without this SDL holds the frames to sixty a second.
  SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
  const sdl::Window window("peer frames", {768, 1024}, Size{768, 1024});
  sdl::WindowRenderer renderer(window, {0, 0, 0});
  Film film;
  std::ifstream file(words[1]);
  film.read(file, renderer);

  const auto present = [&](const Frame& frame) {
    SDL_PumpEvents();
    renderer.present(frame);
  };
  for (const Frame& frame : film.frames) present(frame);
  if (count > 2) {
    bool saved = true;
    for (int word = 2; word + 1 < count; word += 2) {
      saved = renderer.save_png(film.frames.at(std::stoul(words[word]) - 1), words[word + 1]) && saved;
    }
    return saved ? 0 : 1;
  }

  // Each command is answered with "done".
  std::size_t next = 0;
  for (std::string command; std::cin >> command; std::cout << "done" << std::endl) {
    if (command == "draw") {
      int frames = 0;
      std::cin >> frames;
      for (; frames > 0; --frames, next = (next + 1) % film.frames.size()) {
        const auto start = std::chrono::steady_clock::now();
        present(film.frames[next]);
        const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
        film.times[next]->push_back(took.count());
      }
    } else if (command == "report") {
      for (auto& [step, times] : film.times_of_step) {
        if (times.empty()) continue;
        std::cout << median(times) << ' ' << times.size() << ' ' << step << '\n';
        times.clear();
      }
    }
  }
}
