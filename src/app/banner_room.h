// Scenes shrink toward one edge of the window to leave room for a banner along the other.
#pragma once

namespace tandoloop {

// Starts at full height with the banner at the bottom, and has every incoming scene take the stored height.
void reset_banner_room();

// Shrinks the running scene to the percentage of the window's height that the banner leaves, and stores that.
void make_room_for_banner(float percent);

}  // namespace tandoloop
