#pragma once

#include "app/scenes.h"
#include "app/sounds.h"
#include "support/operation_fixture.h"
#include "support/walkthroughs/ear.h"

namespace tandoloop::test::ear {

inline constexpr char kPraise[] = "hmm good .mp3";

class EarTest : public OperationFixture<scenes::ear_examination, ear_walkthrough> {
 protected:
  // Picks a tool up and brings it to each point in turn. The finger stays down.
  void drag(const Instrument& tool, std::initializer_list<Point> points) {
    ASSERT_TRUE(player.grab(tool.tray));
    for (Point point : points) player.bring(tool.end, point);
  }

  Seconds time_until_due(const Instrument& tool) {
    return time_until([&] { return looks_due(game, tool.tray); });
  }

  std::size_t count(const std::string& picture) { return game.sights(picture).size(); }
};

}  // namespace tandoloop::test::ear
