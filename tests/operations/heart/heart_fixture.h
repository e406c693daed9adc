/*
 * Gives the heart tests a fixture that opens and plays the heart operation, along with the
 * matchers and names they share.
 */
#pragma once

#include "app/scenes.h"
#include "app/sounds.h"
#include "support/operation_fixture.h"
#include "support/walkthroughs/heart.h"

namespace tandoloop::test::heart {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Optional;

inline constexpr char kLevelButton[] = "FOURTH_LEVELS04.png";

class HeartTest : public OperationFixture<scenes::heart_examination, heart_walkthrough> {
 protected:
  // The picture has to be on the screen, since value() offers no fallback.
  Point centre_of(const std::string& picture) { return game.sight(picture).value().centre(); }
};

}  // namespace tandoloop::test::heart
