#include "engine/sdl/gallery.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <thread>
#include <utility>

#include "engine/log.h"

namespace engine::sdl {
namespace {

// The decoders' threads. More would only take turns with Mesa's, which draw.
constexpr unsigned kThreads = 4;
// Making textures of pictures that are not due yet may take this long in a frame.
constexpr double kUploadMilliseconds = 1;
// Pictures that have not shown yet may take this much memory. Scenes load many that show much later or never.
constexpr std::size_t kAheadBytes = 4 << 20;

double milliseconds_since(Uint64 start) {
  return double(SDL_GetPerformanceCounter() - start) * 1000 / double(SDL_GetPerformanceFrequency());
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

// One file to decode, by whichever thread comes first: a decoder's, or the one that draws and can't wait.
class Job {
 public:
  explicit Job(Path file) : file_(std::move(file)) {}

  // Decodes the file unless another thread has begun to. A decoder's thread tells `hold` what it keeps.
  void run(const std::function<void(std::size_t bytes)>& hold = {}) {
    if (taken_.exchange(true)) return;
    Pixels pixels = decode_picture(file_);
    if (hold && pixels.surface) hold(std::size_t(pixels.part.w) * pixels.part.h * 4);
    promise_.set_value(std::move(pixels));
  }
  bool done() const { return pixels_.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }
  // Waits for the pixels, and takes them.
  Pixels take() {
    run();
    return pixels_.get();
  }

  // The memory that the picture was decoded into ahead of its first showing, until it shows. The decoder's
  // lock guards it.
  std::size_t ahead = 0;

 private:
  const Path file_;
  std::atomic<bool> taken_ = false;
  std::promise<Pixels> promise_;
  std::future<Pixels> pixels_ = promise_.get_future();
};

}  // namespace

class Gallery::Decoder {
 public:
  Decoder() {
    for (unsigned count = 0; count < kThreads; ++count) threads_.emplace_back([this] { work(); });
  }
  ~Decoder() {
    {
      const std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& thread : threads_) thread.join();
  }

  std::shared_ptr<Job> decode(const Path& file) {
    auto job = std::make_shared<Job>(file);
    {
      const std::lock_guard lock(mutex_);
      queue_.push_back(job);
    }
    wake_.notify_one();
    return job;
  }

  // Pictures decoded ahead give back their memory to the decoders' account once they have shown, or died.
  void release(Job& job) {
    {
      const std::lock_guard lock(mutex_);
      ahead_ -= std::exchange(job.ahead, 0);
    }
    wake_.notify_all();
  }

 private:
  void work() {
    for (;;) {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || (!queue_.empty() && ahead_ < kAheadBytes); });
      if (stopping_) break;
      // A picture let go of before its turn is not decoded at all.
      const std::shared_ptr<Job> job = queue_.front().lock();
      queue_.pop_front();
      lock.unlock();
      if (!job) continue;
      job->run([&](std::size_t bytes) {
        const std::lock_guard lock(mutex_);
        job->ahead = bytes;
        ahead_ += bytes;
      });
      // Its entry may have died meanwhile.
      if (job.use_count() == 1) release(*job);
    }
    // SDL keeps an error text for each thread, and frees it only for the threads that it started.
    SDL_TLSCleanup();
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::weak_ptr<Job>> queue_;
  std::size_t ahead_ = 0;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

class Gallery::Entry : public Texture {
 public:
  Entry(Gallery& gallery, const Path& path, Size size)
      : Texture(path.filename(), size), file(path), gallery_(gallery) {
    gallery_.entries_.push_back(this);
    start();
  }
  ~Entry() override {
    gallery_.decoder_->release(*job);
    gallery_.images_.erase(this);
    std::erase(gallery_.waiting_, this);
    std::erase(gallery_.entries_, this);
  }

  // Has the file decoded, once more.
  void start() {
    if (job) gallery_.decoder_->release(*job);
    job = gallery_.decoder_->decode(file);
    shown = false;
    gallery_.waiting_.push_back(this);
  }

  const Path file;
  std::shared_ptr<Job> job;
  bool shown = false;

 private:
  Gallery& gallery_;
};

Gallery::Gallery() : decoder_(std::make_unique<Decoder>()) {}

Gallery::~Gallery() = default;

std::unique_ptr<Texture> Gallery::add(const Path& file, Size size) {
  return std::make_unique<Entry>(*this, file, size);
}

int Gallery::prepare(const Frame& frame, SDL_Renderer& renderer) {
  std::vector<const Entry*> newcomers;
  for (const Pass& pass : frame.passes) {
    for (const Quad& quad : pass.quads) {
      if (quad.texture && !images_.contains(quad.texture)) {
        newcomers.push_back(static_cast<const Entry*>(quad.texture));
        make_image(*newcomers.back(), renderer);
      }
      auto* entry = static_cast<Entry*>(quad.texture);
      if (entry && !std::exchange(entry->shown, true)) decoder_->release(*entry->job);
    }
  }
  for (const Entry* entry : newcomers) {
    if (!images_[entry].texture) warn("cannot load picture " + entry->name());
  }

  const Uint64 start = SDL_GetPerformanceCounter();
  while (milliseconds_since(start) < kUploadMilliseconds) {
    const auto ready = std::ranges::find_if(waiting_, [](const Entry* entry) { return entry->job->done(); });
    if (ready == waiting_.end()) break;
    make_image(**ready, renderer);
  }
  return static_cast<int>(newcomers.size());
}

void Gallery::make_image(const Entry& entry, SDL_Renderer& renderer) {
  images_[&entry] = upload(entry.job->take(), renderer);
  std::erase(waiting_, &entry);
}

void Gallery::clear() {
  images_.clear();
  waiting_.clear();
  for (Entry* entry : entries_) entry->start();
}

}  // namespace engine::sdl
