// The drip and the lamp of the stomach and heart rooms as a child sees them.
#pragma once

#include "support/walkthroughs/moves.h"

namespace tandoloop::test {

inline constexpr char kDripTray[] = "Heart_View_Panel_Tube_hand.png";
inline constexpr char kBeam[] = "Heart_View_Light_02.png";
inline const WorkingEnd kDripTip{"Heart_View_Move_Tube_hand.png", {80, 14}};
inline const WorkingEnd kLampBulb{"Heart_View_Light.png", {510, 265}};

// Brings the drip to the arm, and waits for the next tool.
void set_drip(Player& player);
// Pulls the lamp over the patient, and waits until the incision scene has faded in.
void pull_lamp(Player& player);

}  // namespace tandoloop::test
