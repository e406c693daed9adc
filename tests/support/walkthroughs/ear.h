// The tools of the ear operation as a child sees them.
#pragma once

#include "support/walkthroughs/moves.h"

namespace tandoloop::test::ear {

// A tool's picture on the shelf, and its working end once it is in the hand.
struct Instrument {
  std::string tray;
  WorkingEnd end;
};

inline const Instrument kShaver{"01_Shaver.png", {"phase_3_Shaver.png", {65, 20}}};
inline const Instrument kTorch{"02_Tourch.png", {"02_Tourch.png", {122, 94}}};
inline const Instrument kDropper{"03_Dropper.png", {"03_Dropper.png", {136, 68}}};
inline const Instrument kEndoscope{"04_Endoscopy.png", {"phase_3_Endoscopy.png", {231, 45}}};

inline const Instrument kSuction{"EarView_Watertool_.png", {"EarView_useWatertool.png", {22, 16}}};
inline const Instrument kLaser{"EarView_02_Lasser.png", {"EarView_laserlight2.png", {27, 52}}};
inline const Instrument kCream{"EarView_03_Tube.png", {"EarView_03_Tube.png", {90, 27}}};
inline const Instrument kPlucker{"EarView_plucker_04.png", {"EarView_01_down.png", {8, 32}}};
inline const Instrument kSpray{"EarView_spray_Penel.png", {"EarView_Sprey_02.png", {15, 20}}};

inline constexpr char kRing[] = "Indication.png";
inline constexpr char kGermTray[] = "EarView_Tray.png";

// With the plucker in hand: follows the foremost marked germ until it is caught.
bool catch_germ(Player& player);
// With a germ in the plucker: takes it to the tray that slides in.
void drop_germ(Player& player);

}  // namespace tandoloop::test::ear
