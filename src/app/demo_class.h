#pragma once

#include <string_view>

namespace tandoloop {

// The screenshot's name in the writable folder.
inline constexpr char kSharedPicture[] = "Image_Save.png";

// The bridge to the Java side. A call that the Java side doesn't know is skipped.
class demoClass {
 public:
  // Hands over the title screen's back key.
  static void getInstance();
  static void QIRPromotion_ShowMoreButton();
  static void QIRPromotion_HideMoreButton();
  // Says whether the title screen is showing.
  static void QIRPromotion_ShowHomeScreenPopup(bool show);
  static void My_LanguageCodeIs(int language);
  // Offers kSharedPicture for sharing.
  static void Open_Share_Sheet();
  static void ShowFullScreenAd();
  // Shrinks the running scene to the height in ScalePixels.
  static void ScaleMyView_Global();

  // What the Java side calls, on the drawing thread.

  // Reports the height that the banner leaves, in percent. Only 1 to 100 is acted on.
  static void ScaleMyView(std::string_view percent);
  static void isAdColonyAdAvailable();
  static void AdColonyVideoShown();
  static void saveShareCallback();
};

}  // namespace tandoloop
