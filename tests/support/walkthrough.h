// How a child plays each operation, step by step.
#pragma once

#include "support/player.h"

namespace tandoloop::test {

// One thing to do, and the wait for the game's answer. A step goes by what it sees and asserts nothing: when
// its tool isn't there or isn't due, it is soon over and does no harm. So playing a whole walkthrough again
// carries on from wherever the game stands, however it got there.
struct Step {
  std::string name;
  std::function<void(Player&)> play;
};

using Walkthrough = std::vector<Step>;

Walkthrough operator+(Walkthrough first, const Walkthrough& second);

// Plays the steps once, with a snapshot after each.
void play(Player& player, const Walkthrough& steps);

// Waits for the title screen's play button, presses it, and waits until the level screen listens.
void go_to_level_screen(Player& player);
// Taps a patient's button on the level screen, and waits until the examination has faded in.
void choose_patient(Player& player, const std::string& button);

// From the first frame of the incision scene until the operation layer has grown in.
Walkthrough incision_steps();
// From the closing layer until the result card has faded in.
Walkthrough closing_steps();

// From the examination until the result card has faded in.
Walkthrough stomach_walkthrough();
Walkthrough heart_walkthrough();
Walkthrough ear_walkthrough();
Walkthrough liver_walkthrough();

// A patient's button on the level screen, and what follows it.
struct Operation {
  const char* name;
  const char* button;
  Walkthrough (*walkthrough)();
};

inline constexpr Operation kOperations[] = {
    {"stomach", "QX_THIRD_LEVELS03.png", stomach_walkthrough},
    {"heart", "FOURTH_LEVELS04.png", heart_walkthrough},
    {"ear", "QX_FIRST_LEVELS01.png", ear_walkthrough},
    {"liver", "QX_SECOND_LEVELS02.png", liver_walkthrough},
};

}  // namespace tandoloop::test
