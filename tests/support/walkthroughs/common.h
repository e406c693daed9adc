// The tools of the incision and the closing as a child sees them.
#pragma once

#include "support/walkthroughs/moves.h"

namespace tandoloop::test {

inline const WorkingEnd kCottonBall{"opera_Cotton.png", {70, 70}};
inline const WorkingEnd kScalpelTip{"opera_Opration_Scalpel_01.png", {57, 34}};
inline const WorkingEnd kTongPaddle{"opera_Scissors.png", {98, 62}};
inline const WorkingEnd kNeedlePoint{"opera_needleThread_03.png", {26, 54}};
inline const WorkingEnd kBandageRoll{"opera_Bandage_02.png", {85, 60}};

inline constexpr char kStartMark[] = "opera_Opration_Sing.png";
inline constexpr char kFullNeedleDish[] = "opera_needleThread_01_Panel.png";
inline constexpr char kEmptyNeedleDish[] = "opera_needleThread_02_panel.png";
inline constexpr char kBandageTray[] = "opea_Bandage_01_Panel.png";

}  // namespace tandoloop::test
