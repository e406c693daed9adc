#pragma once

#include "engine/platform.h"

namespace engine {

// The few values that outlive the process. A key that is absent, or holds something else, reads as zero.
class Store {
 public:
  // A file that is missing or damaged reads as empty.
  explicit Store(Path file);

  bool get_bool(const std::string& key) const { return get_int(key) != 0; }
  int get_int(const std::string& key) const;
  float get_float(const std::string& key) const;

  void set_bool(const std::string& key, bool value) { set_int(key, value ? 1 : 0); }
  void set_int(const std::string& key, int value);
  void set_float(const std::string& key, float value);

  // Replaces the file with the values as they are now, or warns that it can't.
  void flush() const;

 private:
  Path file_;
  std::map<std::string, std::string> values_;
};

}  // namespace engine
