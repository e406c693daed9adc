#pragma once

#include "app/demo_class.h"
#include "app/game_state.h"
#include "app/scenes.h"
#include "app/sounds.h"
#include "support/walkthrough.h"

namespace tandoloop::test {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

inline constexpr char kWaitingRoom[] = "QX_Main_background.png";
inline constexpr char kLevelBackground[] = "QX_Main_BG.png";
inline constexpr char kLanguageButton[] = "qx_btn_multi.png";
inline constexpr char kPopup[] = "PopUp_Box.png";

// A game whose title screen has just come up, under a banner that leaves it GetParam() percent of the height.
class MenusTest : public testing::TestWithParam<int> {
 protected:
  MenusTest() {
    game.wait_to_see(kWaitingRoom);
    if (GetParam() < 100) demoClass::ScaleMyView(std::to_string(GetParam()));
  }

  // Forgets the sounds and the calls to the Java side so far.
  void start_listening() {
    game.mixer.effects.clear();
    game.mixer.music.clear();
    game.java.calls.clear();
  }

  HeadlessGame game;
  Player player{game};
};

inline const auto kWithAndWithoutBanner = testing::Values(100, 90);

}  // namespace tandoloop::test
