/*
 * Defines the globals that scenes use to pass on their results, and sets their starting values.
 */
#include "app/game_state.h"

#include "app/language.h"

namespace tandoloop {

PatientNumber Which_Character_Is_Select;
int level_common;
bool isSoundOn;
int LanguageID;
bool isMultiLanguagePopupOpen;
float ScalePixels;
SwallowedObject rndmObject;
StomachScanState coin_set;
bool check_scale_stomach;
LiverScanState level_liver_comp;
HintAnimation* hint_phase_3;
engine::ParticleSystem* event_particle;
engine::ParticleSystem* spray_particle;

// The three node pointers aren't touched: as globals they start out null, and from then on
// Published sets and clears them.
void reset_game_state() {
  Which_Character_Is_Select = kNoPatient;
  level_common = 0;
  isSoundOn = true;
  LanguageID = kEnglishDevice;
  isMultiLanguagePopupOpen = false;
  ScalePixels = 100;
  rndmObject = kNothingSwallowed;
  // The enum starts at 1, so a zeroed coin_set would match neither of its states.
  coin_set = kSearching;
  check_scale_stomach = false;
  level_liver_comp = kNoScan;
}

}  // namespace tandoloop
