#pragma once

#include <functional>
#include <map>
#include <string>

namespace engine {

// Named events that anyone may post and anyone may observe, for as long as the engine lives.
class Notifications {
 public:
  void observe(const std::string& name, std::function<void()> observer) {
    observers_.emplace(name, std::move(observer));
  }

  void post(const std::string& name) const {
    for (auto [observer, end] = observers_.equal_range(name); observer != end; ++observer) observer->second();
  }

 private:
  std::multimap<std::string, std::function<void()>> observers_;
};

}  // namespace engine
