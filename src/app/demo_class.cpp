/*
 * Carries requests from the game to static Java methods and takes in what the Java side reports
 * back. Outgoing calls go through JavaSide::current, which must be set before the first of them. A
 * reported height is parsed, checked and kept in ScalePixels, from which ScaleMyView_Global() can
 * apply it again to whatever scene is then running.
 */
#include "app/demo_class.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "app/banner_room.h"
#include "app/game_state.h"
#include "app/java_side.h"
#include "engine/engine.h"

namespace tandoloop {
namespace {

using namespace engine;

void call_activity(const char* method) {
  // The signature is part of how a Java method is found: the ones named here take nothing and
  // return the activity, unlike the void methods that with_text() describes.
  JavaSide::current->call({kActivityClass, method, "()Lcom/zornik/tandoloop/Tandoloop;"});
}

// 0 without digits, and the nearest int for a number too large.
int leading_integer(std::string_view text) {
  using Limits = std::numeric_limits<int>;
  // The copy supplies the terminating null that strtoll needs and a string_view doesn't promise.
  // Parsing stops at the first character that isn't a digit, so "85.5" gives 85. Clamping comes
  // before the cast, while the number still fits its type.
  const long long number = std::strtoll(std::string(text).c_str(), nullptr, 10);
  return static_cast<int>(std::clamp<long long>(number, Limits::min(), Limits::max()));
}

void note_video_ad(const std::string& message, bool available) {
  platform().show_message(message, message);
  store().set_bool("isAdColonyAdAvailable", available);
  store().flush();
}

}  // namespace

void demoClass::getInstance() {
  log_debug("Open Web View......");
  call_activity("getInstance");
  log_debug("Back Key Click");
}

void demoClass::QIRPromotion_ShowMoreButton() { call_activity("showMore"); }

void demoClass::QIRPromotion_HideMoreButton() { call_activity("hideMore"); }

void demoClass::QIRPromotion_ShowHomeScreenPopup(bool show) {
  call_activity(show ? "mainScreenTrue" : "mainScreenFalse");
}

void demoClass::My_LanguageCodeIs(int language) {
  JavaSide::current->call(JavaCall::with_text(kActivityClass, "call_multilang", std::to_string(language)));
}

void demoClass::Open_Share_Sheet() {
  JavaSide::current->call(JavaCall::with_text(kBridgeClass, "SaveImageAndroidJNI", kSharedPicture));
}

void demoClass::ShowFullScreenAd() {
  JavaSide::current->call({kEngineActivityClass, "showInterstitialAd", "()V"});
}

void demoClass::ScaleMyView_Global() { make_room_for_banner(ScalePixels); }

void demoClass::ScaleMyView(std::string_view percent) {
  const int value = leading_integer(percent);
  // Anything else would squeeze the game into a sliver or push it off the screen.
  if (1 <= value && value <= 100) {
    // Stored only inside the check: a report of "120" is logged, but ScalePixels keeps its last
    // accepted value.
    ScalePixels = static_cast<float>(value);
    ScaleMyView_Global();
  }
  log_debug("%d View Scale", value);
}

void demoClass::isAdColonyAdAvailable() { note_video_ad("AdColony ad Available", true); }

void demoClass::AdColonyVideoShown() { note_video_ad("AdColony Video Compelte", false); }

void demoClass::saveShareCallback() { log_debug("Sharing Done"); }

}  // namespace tandoloop
