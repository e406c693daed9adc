#pragma once

#include <system_error>

#include "engine/platform.h"

namespace engine {

// A file, or another thing that the system opened for this process, closed with this object.
class Descriptor {
 public:
  explicit Descriptor(int number) : number_(number) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor();

  // Whether it opened.
  explicit operator bool() const { return number_ >= 0; }
  int number() const { return number_; }

 private:
  int number_;
};

// Writes the whole of `contents`, or gives the system's reason why it can't.
std::error_code write_all(const Descriptor& file, std::string_view contents);

// Lets `write` fill a draft beside `file` and moves it into place, so that `file` is never seen half
// written. Each write makes a draft of its own, so that two processes that write the same file at once each
// put a whole one in place, and the last to finish stays. When `write` or the move fails, `file` stays as it
// was, the draft is gone, and the result gives the system's reason.
std::error_code replace_file(const Path& file, const std::function<bool(const Path& draft)>& write);
// The same for a file that is to hold `contents`.
std::error_code replace_file(const Path& file, std::string_view contents);

// Removes the drafts in `folder` that no write will finish, as when a process was killed while it wrote.
void remove_stale_drafts(const Path& folder);

// The size that a PNG or JPEG file states in its header.
std::optional<Size> read_picture_size(const Path& file);

}  // namespace engine
