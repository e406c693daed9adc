// The stomach operation as a child sees it, and its steps scene by scene.
#pragma once

#include "support/walkthroughs/lamp_and_drip.h"

namespace tandoloop::test::stomach {

inline constexpr char kSyringeTray[] = "Stomach_View_Panel_01.png";
inline constexpr char kCuffTray[] = "Stomach_View_Panel_02.png";
inline constexpr char kMeter[] = "Blood-_presure_mitter_01.png";
inline const WorkingEnd kNeedle{"Injection_01.png", {158, 5}};
inline const WorkingEnd kArmBand{"Blood-_presure.png", {81, 84}};
inline const WorkingEnd kCameraEye{"Stomach_View_Move_Tool_04.png", {120, 33}};

inline constexpr char kLens[] = "Blood_Round.png";
inline constexpr char kKnob[] = "phase4_machine_02.png";
inline constexpr char kCoinPicture[] = "stomuch_coin.png";
inline constexpr char kKeyPicture[] = "StomachOperation_keyView_kEY.png";

inline constexpr char kStomach[] = "StomachOperation_keyView_Stomach_01.png";
inline constexpr char kBlade[] = "opera_Opration_Scalpel_01.png";
inline constexpr char kCutLine[] = "StomachOperation_keyView_firstCut.png";
inline const WorkingEnd kScalpelPoint{"opera_Opration_Scalpel_Panel 02.png", {72, 10}};
inline const WorkingEnd kTweezerTips{"StomachOperation_keyView_Tweezer_Panel.png", {133, 12}};
inline const WorkingEnd kNozzle{"StomachOperation_keyView_Tube_Panel.png", {50, 10}};
inline constexpr char kPlate[] = "StomachOperation_keyView_Tray.png";

// The coin or the key, whichever is there.
std::optional<Sight> swallowed_object(HeadlessGame& game);
// Holds the knob and steers the lens toward the object, until it is found. The finger stays down.
void steer_to_object(Player& player);

// From the examination, through the scan, until the incision scene has faded in.
Walkthrough examination_steps();
// From the grown-in operation layer until the closing layer has zoomed in.
Walkthrough operation_steps();

}  // namespace tandoloop::test::stomach
