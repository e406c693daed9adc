// The liver's tools as a child sees them.
#pragma once

#include "support/walkthroughs/moves.h"

namespace tandoloop::test::liver {

inline constexpr char kGelPanel[] = "phase4_pnl_Gel.png";
inline constexpr char kProbePanel[] = "phase4_pnl_sonographytool.png";
inline constexpr char kTissuePanel[] = "pase4_pnl_Tishu-paper.png";
inline constexpr char kMaskPanel[] = "New_04_NewOxyzen2.png";
inline constexpr char kLaserPanel[] = "phase4_laser_Panel.png";

inline const WorkingEnd kGelNozzle{"phase4_01_Gel.png", {50, 8}};
inline const WorkingEnd kProbeFace{"phase4_sonography.png", {60, 57}};
inline const WorkingEnd kTissue{"phase4_tissueBig.png", {70, 70}};
inline const WorkingEnd kMaskCup{"phase4_Oxyzen_Mouth.png", {522, 88}};
inline const WorkingEnd kLampHead{"Heart_View_Light1.png", {245, 113}};
inline const WorkingEnd kLaserTip{"phase4_laser.png", {7, 138}};
inline const WorkingEnd kTubeNozzle{"phase4_Tube.png", {48, 10}};

inline constexpr char kGelSpot[] = "phase4_Gel_drooped_Spread.png";
inline constexpr char kLens[] = "phase4_Round.png";
inline constexpr char kKnob[] = "phase4_machine_02.png";
inline constexpr char kSore[] = "phase4_Damage_01.png";
inline constexpr char kMark[] = "phase4_Damage_02.png";

// With the knob held, steers the lens to a point, or until the scan is over.
void steer_to(Player& player, Point goal);

// From the examination until the incision scene is there.
Walkthrough examination_steps();
// The laser and the cream, until the closing layer has zoomed in.
Walkthrough operation_steps();

}  // namespace tandoloop::test::liver
