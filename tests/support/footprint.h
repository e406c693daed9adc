// Which pixels of a composed frame a picture paints, as a child would see them.
#pragma once

#include <vector>

#include "app/design.h"

namespace tandoloop::test {

// A set of the screen's pixels, 768 by 1024 of them, counted from the lower left as design units are.
class Footprint {
 public:
  // The pixels of a quad's picture that show at `least` of full opacity or more, the quad's own opacity
  // taken into account.
  static Footprint of(const Quad& quad, int least = 128);
  // The pixels whose middles lie within `radius` of `centre`.
  static Footprint disc(Point centre, float radius);

  void add(const Footprint& other);
  long count() const { return static_cast<long>(pixels_.size()); }
  // How many of its pixels the other has too.
  long shared_with(const Footprint& other) const;
  bool meets(const Footprint& other) const { return shared_with(other) > 0; }

 private:
  static constexpr int kColumns = static_cast<int>(kDesignSize.width);
  static constexpr int kRows = static_cast<int>(kDesignSize.height);

  // Each pixel's row times the columns plus its column, rising.
  std::vector<int> pixels_;
};

}  // namespace tandoloop::test
