#pragma once

#include "app/scenes.h"
#include "support/operation_fixture.h"
#include "support/walkthroughs/liver.h"

namespace tandoloop::test::liver {

// Starts in the liver examination.
class LiverTest : public OperationFixture<scenes::liver_examination, liver_walkthrough> {
 protected:
  LiverTest() { game.open(scenes::liver_examination()); }

  // Waits for something, and expects it to take `time`, give or take two frames.
  void expect_after(Seconds time, const std::function<bool()>& condition) {
    game.wait(time - 0.035);
    EXPECT_FALSE(condition()) << "sooner than " << time << " s";
    game.wait(0.07);
    EXPECT_TRUE(condition()) << "later than " << time << " s";
  }

  bool due(const std::string& panel) { return is_lit(game.sight(panel)); }
  bool settings_show() { return game.sees(kGear); }
};

}  // namespace tandoloop::test::liver
