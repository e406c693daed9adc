#include "engine/sdl/gallery.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <thread>
#include <unordered_set>
#include <utility>

#include "engine/log.h"

namespace engine::sdl {
namespace {

// The decoders' threads. More would only take turns with Mesa's, which draw.
constexpr unsigned kThreads = 4;
// Making images of pictures that are not due yet may take this long in a frame, by what they are expected to
// cost. The first that a frame makes ahead is made whatever it costs.
constexpr double kUploadMilliseconds = 4;
// What making an image costs without a graphics card, in milliseconds a MiB: of the picture's pixels, which
// are copied, and of the new memory of a texture of its own or of a page that it opens, which is faulted in
// and cleared at about the same cost. Measured: a page of 2048 by 1024 in 7.5 ms, a backdrop of 768 by 1024
// with a texture of its own in 4 to 6 ms, the same on a page in 2 to 2.5 ms.
constexpr double kMillisecondsPerMebibyte = 1;
// A frame's time at sixty frames a second. A caller that asks whether a frame is ready that long after the
// last frame began, with none drawn since, waits for its pictures rather than draws: it begins another.
constexpr double kFrameMilliseconds = 1000.0 / 60;

double milliseconds_since(Uint64 start) {
  return double(SDL_GetPerformanceCounter() - start) * 1000 / double(SDL_GetPerformanceFrequency());
}

// How many bytes of decoded pictures may wait for their textures before the decoders start no more. A scene
// that asks for all of its pictures at once would otherwise hold most of them twice, decoded and uploaded.
constexpr std::ptrdiff_t kWaitingBytes = 4 << 20;

std::ptrdiff_t bytes_of(const Pixels& pixels) {
  return pixels.surface ? std::ptrdiff_t(pixels.surface->pitch) * pixels.surface->h : 0;
}

}  // namespace

// One file to decode, by whichever thread comes to it first: a decoder's, or the one that draws and can't
// wait for its turn.
class Gallery::Job {
 public:
  Job(Path file, Decoder& decoder) : file_(std::move(file)), decoder_(decoder) {}
  ~Job();

  // Decodes the file unless another thread has begun to.
  void run();
  bool done() const { return pixels_.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }
  // Waits for the pixels, and takes them.
  Pixels take();

 private:
  const Path file_;
  Decoder& decoder_;
  std::atomic<bool> taken_ = false;
  // Of the pixels while they wait to be taken.
  std::ptrdiff_t bytes_ = 0;
  std::promise<Pixels> promise_;
  std::future<Pixels> pixels_ = promise_.get_future();
};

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
    auto job = std::make_shared<Job>(file, *this);
    {
      const std::lock_guard lock(mutex_);
      queue_.push_back(job);
    }
    wake_.notify_one();
    return job;
  }

  // Counts the bytes of decoded pixels that wait to be taken, which `bytes` changes.
  void add_waiting(std::ptrdiff_t bytes) {
    {
      const std::lock_guard lock(mutex_);
      waiting_ += bytes;
    }
    if (bytes < 0) wake_.notify_all();
  }

 private:
  void work() {
    for (;;) {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || (!queue_.empty() && waiting_ < kWaitingBytes); });
      if (stopping_) break;
      // A picture that was let go of before its turn is not decoded at all.
      const std::shared_ptr<Job> job = queue_.front().lock();
      queue_.pop_front();
      lock.unlock();
      if (job) job->run();
    }
    // SDL keeps an error text for each thread, and frees it only for the threads that it started.
    SDL_TLSCleanup();
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::weak_ptr<Job>> queue_;
  std::ptrdiff_t waiting_ = 0;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

Gallery::Job::~Job() {
  if (bytes_) decoder_.add_waiting(-bytes_);
}

void Gallery::Job::run() {
  if (taken_.exchange(true)) return;
  Pixels pixels = decode_picture(file_);
  bytes_ = bytes_of(pixels);
  decoder_.add_waiting(bytes_);
  promise_.set_value(std::move(pixels));
}

Pixels Gallery::Job::take() {
  run();
  Pixels pixels = pixels_.get();
  decoder_.add_waiting(-std::exchange(bytes_, 0));
  return pixels;
}

class Gallery::Entry : public Texture {
 public:
  Entry(Gallery& gallery, const Path& path, Size size)
      : Texture(path.filename(), size), file(path), gallery_(gallery) {}
  ~Entry() override { gallery_.let_go(*this); }

  const Path file;
  // Under way while the picture has no image.
  std::shared_ptr<Job> job;
  // How many pictures were asked for before it.
  std::uint64_t order = 0;
  // The picture drawn just before it when it was first asked for, whose page it had best share.
  const Texture* drawn_after = nullptr;

 private:
  Gallery& gallery_;
};

Gallery::Gallery() : decoder_(std::make_unique<Decoder>()) {}

Gallery::~Gallery() = default;

std::unique_ptr<Texture> Gallery::add(const Path& file, Size size) {
  return std::make_unique<Entry>(*this, file, size);
}

int Gallery::prepare(const Frame& frame, SDL_Renderer& renderer) {
  const std::vector<Entry*> entries = newcomers(frame);
  for (Entry* entry : entries) ask(*entry);
  // With those asked for before them. This thread decodes too, where the decoders haven't come to a picture
  // yet.
  int made = 0;
  while (std::ranges::any_of(entries, [this](const Entry* entry) { return !images_.contains(entry); })) {
    Entry& entry = *asked_.front();
    frame_.spent += cost_of(entry, renderer);
    make_image(entry, renderer);
    ++made;
  }
  frame_.made_any = frame_.made_any || made;
  make_ready({}, renderer);
  // The frame is drawn: the next one has all of its time for pictures ahead.
  frame_ = {};
  return made;
}

bool Gallery::ready_for(const Frame& frame, SDL_Renderer& renderer) {
  if (frame_.began && milliseconds_since(frame_.began) > kFrameMilliseconds) frame_ = {};
  const std::vector<Entry*> entries = newcomers(frame);
  for (Entry* entry : entries) ask(*entry);
  return make_ready(entries, renderer);
}

void Gallery::ask(Entry& entry) {
  if (entry.job) return;
  entry.job = decoder_->decode(entry.file);
  entry.order = asks_++;
  asked_.push_back(&entry);
}

bool Gallery::make_ready(const std::vector<Entry*>& entries, SDL_Renderer& renderer) {
  if (!frame_.began) frame_.began = SDL_GetPerformanceCounter();
  // In the order that they were asked for, which is the order that they are drawn in, so that pictures drawn
  // one after the other share a page.
  while (!asked_.empty() && asked_.front()->job->done()) {
    Entry& entry = *asked_.front();
    const double cost = cost_of(entry, renderer);
    if (frame_.made_any && frame_.spent + cost > kUploadMilliseconds) break;
    make_image(entry, renderer);
    frame_.spent += cost;
    frame_.made_any = true;
  }
  return std::ranges::all_of(entries, [this](const Entry* entry) { return images_.contains(entry); });
}

double Gallery::cost_of(const Entry& entry, SDL_Renderer& renderer) {
  const SDL_Point size{int(entry.size().width), int(entry.size().height)}, page = Atlas::page_for(renderer);
  const auto mebibytes = [](SDL_Point pixels) { return 4.0 * pixels.x * pixels.y / (1 << 20); };
  const double made = !Atlas::fits_page(size, renderer)       ? mebibytes(size)
                      : atlas_.opens_page_for(size, renderer) ? mebibytes(page)
                                                              : 0;
  return kMillisecondsPerMebibyte * (mebibytes(size) + made);
}

std::vector<Gallery::Entry*> Gallery::newcomers(const Frame& frame) const {
  std::vector<Entry*> entries;
  std::unordered_set<const Texture*> seen;
  const Texture* before = nullptr;
  for (const Pass& pass : frame.passes) {
    for (const Quad& quad : pass.quads) {
      if (!quad.texture) continue;
      if (!images_.contains(quad.texture) && seen.insert(quad.texture).second) {
        entries.push_back(static_cast<Entry*>(quad.texture));
        entries.back()->drawn_after = before;
      }
      before = quad.texture;
    }
  }
  return entries;
}

Image Gallery::upload(Pixels pixels, SDL_Texture* near, SDL_Renderer& renderer) {
  if (!pixels.surface) return {};
  const auto [x, y, width, height] = pixels.part;
  Image image{.part = {float(x), float(y), float(width), float(height)},
              .opaque = pixels.opaque,
              .patches = std::move(pixels.patches)};
  image.place = atlas_.put(*pixels.surface, pixels.part, renderer, near);
  if ((image.texture = image.place.texture())) {
    image.in_texture = image.place.in_texture();
    return image;
  }
  image.own.reset(
      SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height));
  const SDL_Surface& whole = *pixels.surface;
  const Uint8* corner = static_cast<const Uint8*>(whole.pixels) + y * whole.pitch + x * 4;
  if (SDL_UpdateTexture(image.own.get(), nullptr, corner, whole.pitch) != 0) return {};
  SDL_SetTextureScaleMode(image.own.get(), SDL_ScaleModeLinear);
  image.texture = image.own.get();
  return image;
}

void Gallery::make_image(Entry& entry, SDL_Renderer& renderer) {
  std::erase(asked_, &entry);
  std::erase_if(leaving_, [&](const Leaving& it) { return it.asks <= entry.order; });
  const auto before = images_.find(entry.drawn_after);
  SDL_Texture* const near = before != images_.end() ? before->second.texture : nullptr;
  Image& image = images_[&entry] = upload(std::exchange(entry.job, nullptr)->take(), near, renderer);
  if (!image.texture) warn("cannot load picture " + entry.name());
  if (asked_.empty()) leaving_.clear();
}

void Gallery::let_go(Entry& entry) {
  std::erase(asked_, &entry);
  auto image = images_.extract(&entry);
  if (image && !asked_.empty()) leaving_.push_back({asks_, std::move(image.mapped())});
  ++losses_;
}

}  // namespace engine::sdl
