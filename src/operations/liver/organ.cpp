/*
 * Draws the sore liver and puts a picture on each of its nine spots. All such pictures take their
 * places from one table, so the sores and the marks that replace them coincide.
 */
#include "operations/liver/organ.h"

namespace tandoloop::liver {
namespace {

// A row's index is the spot's number, which the sprites and the sets of treated spots share. A row
// without a scale keeps the default of Placement.
constexpr PerSpot<Placement> kSpots{{
    {.at = {233, 525}},
    {.at = {321, 498}},
    {.at = {160, 477}, .scale = 0.7},
    {.at = {156, 628}, .scale = 0.7},
    {.at = {253, 749}, .scale = 0.7},
    {.at = {392, 761}},
    {.at = {425, 642}, .scale = 0.7},
    {.at = {544, 579}, .scale = 0.7},
    {.at = {545, 713}, .scale = 0.7},
}};

}  // namespace

PerSpot<Sprite*> add_sore_liver(Node& parent) {
  add_sprite(parent, "phase4_joystick_bg_03.png", {.at = {385, 510}});
  add_sprite(parent, "phase4_Liver.png", {.at = {389, 459}});
  return add_on_every_spot(parent, "phase4_Damage_01.png");
}

PerSpot<Sprite*> add_on_every_spot(Node& parent, const std::string& picture) {
  PerSpot<Sprite*> sprites;
  for (int spot = 0; spot < kSpotCount; ++spot) sprites[spot] = add_sprite(parent, picture, kSpots[spot]);
  return sprites;
}

}  // namespace tandoloop::liver
