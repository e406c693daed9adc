#pragma once

#include "engine/platform.h"

namespace engine {

// The few values that outlive the process, in a small text file of `key=number` lines. A key that is absent,
// or holds something else, reads as zero or as the value given instead: a number too large for an int is
// something else.
class Store {
 public:
  // A file that is missing reads as empty. Of one that is damaged or cut short, every whole value is kept,
  // and a warning says what was left out. Only a regular file is read, and only its first few KiB, so that a
  // device, a pipe or a folder in its place reads as empty too, with a warning that says what is there. The
  // drafts that writes left in its folder when they were cut short go. Without a file, the values last as
  // long as the store.
  explicit Store(Path file);

  bool has(const std::string& key) const;
  bool get_bool(const std::string& key) const { return get_int(key) != 0; }
  int get_int(const std::string& key, int otherwise = 0) const;
  float get_float(const std::string& key) const;

  void set_bool(const std::string& key, bool value) { set_int(key, value ? 1 : 0); }
  void set_int(const std::string& key, int value);
  void set_float(const std::string& key, float value);

  // Replaces the file with the values as they are now, or warns that it can't, and why.
  void flush() const;

 private:
  Path file_;
  std::map<std::string, std::string> values_;
};

}  // namespace engine
