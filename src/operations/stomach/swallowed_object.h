#pragma once

#include "app/game_state.h"

namespace tandoloop {

// The picture of the coin or the key, in the scan and in the tweezers.
constexpr const char* picture_of(SwallowedObject object) {
  return object == kCoin ? "stomuch_coin.png" : "StomachOperation_keyView_kEY.png";
}

}  // namespace tandoloop
