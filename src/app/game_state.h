// All that the scenes share. None of it is stored, and none of it is reset when a scene ends.
#pragma once

namespace engine {
class ParticleSystem;
}

namespace tandoloop {

class HintAnimation;

// The values of Which_Character_Is_Select.
enum PatientNumber { kNoPatient, kStomachPatient, kEarPatient, kHeartPatient, kLiverPatient };
// The values of rndmObject.
enum SwallowedObject { kNothingSwallowed, kCoin, kKey };
// The values of coin_set.
enum StomachScanState { kSearching = 1, kObjectFound };
// The values of level_liver_comp. The scan writes 1 and 2; the examination answers with 5 and 4.
enum LiverScanState {
  kNoScan = 0,
  kScanComplete = 1,
  kScanStarted = 2,
  kUnfinishedScanSeen = 4,
  kCompleteScanSeen = 5,
};

// The patient being treated; each examination writes its own.
extern PatientNumber Which_Character_Is_Select;
// The operation last started, for the log only: 1 heart, 2 stomach.
extern int level_common;

extern bool isSoundOn;
// 0 to 10 from the first title screen on; see language.h.
extern int LanguageID;
extern bool isMultiLanguagePopupOpen;
// The share of the window's height that the banner leaves to the game, in percent.
extern float ScalePixels;

// The window is the same in design units on every device, so no phone gets a layout of its own.
inline constexpr bool isIphone = false;
inline constexpr bool isIphone5 = false;
inline constexpr bool isIphone6 = false;
inline constexpr float I5_Height = isIphone5 ? 44 : 0;

// From the stomach scan to the examination and the operation.
extern SwallowedObject rndmObject;
extern StomachScanState coin_set;
extern bool check_scale_stomach;
// Between the liver scan and the liver examination.
extern LiverScanState level_liver_comp;

// Nodes of the ear scenes. They are null once their scene is gone.
extern HintAnimation* hint_phase_3;
extern engine::ParticleSystem* event_particle;
extern engine::ParticleSystem* spray_particle;

// Gives every global the value that a launch begins with.
void reset_game_state();

// A scene's claim on one of the pointers above. It clears the pointer as it dies, unless a newer scene has
// taken it over.
template <class Node>
class Published {
 public:
  explicit Published(Node*& global) : global_(global) {}
  Published(const Published&) = delete;
  Published& operator=(const Published&) = delete;
  ~Published() {
    if (global_ == node_) global_ = nullptr;
  }

  Node* set(Node* node) { return global_ = node_ = node; }

 private:
  Node*& global_;
  Node* node_ = nullptr;
};

}  // namespace tandoloop
