// The heart operation as a child sees it, and its steps scene by scene.
#pragma once

#include "support/walkthroughs/lamp_and_drip.h"

namespace tandoloop::test::heart {

inline constexpr char kStethoscopeTray[] = "Heart_View_Panel_01.png";
inline constexpr char kLeadsTray[] = "New_images02.png";
inline const WorkingEnd kChestPiece{"Heart_View_Move_Stethoscope.png", {1162, 35}};
inline const WorkingEnd kScanner{"Heart_View_Panel_02.png", {120, 108}};
inline const WorkingEnd kMiddlePad{"Heart_View_Move_Checkig_Heartbeat.png", {340, 46}};

inline constexpr char kPlacedScissors[] = "Heart_View_Start_scissors_front_Cut_heart.png";
inline const WorkingEnd kClampJaws{"Heart_View_Scissors_Pannel_12.png", {51, 62}};
inline const WorkingEnd kBlades{"Heart_View_Scissors_Panel.png", {51, 54}};
inline const WorkingEnd kNewTube{"Heart_View_Start_pipe.png", {42, 52}};
inline const WorkingEnd kCreamNozzle{"Heart_View_Start_Tube_Panel.png", {152, 27}};

// From the examination until the incision scene has faded in.
Walkthrough examination_steps();
// From the grown-in operation layer until the closing layer has zoomed in.
Walkthrough operation_steps();

}  // namespace tandoloop::test::heart
