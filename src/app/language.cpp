#include "app/language.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "app/demo_class.h"
#include "app/game_state.h"
#include "engine/engine.h"

namespace tandoloop {
namespace {

using namespace engine;

constexpr char kHasChosenKey[] = "IsLocalAppLanguage";
constexpr char kChoiceKey[] = "MyMultiLanguageID";

// The Java side is told positions in this table, so even entries that can never match keep their places.
constexpr std::array<std::string_view, 55> DeviceLanguageCodes{
    "ad",  "af", "ar", "be", "bg", "bn",  "bs", "ca", "cs", "da",  "de",  //
    "el",  "em", "en", "eo", "es", "et",  "fa", "fi", "fr", "he",  "hi",  //
    " hr", "hu", "id", "it", "ja", "ka",  "kn", "ko", "lt", " lv", "mk",  //
    "mr",  "nl", "no", "pa", "pl", "pt",  "px", "ro", "ru", "sk",  "sl",  //
    "sq",  "sr", "sv", "ta", "te", " th", "tr", "uk", "ur", "vi",  "zh",
};

constexpr std::array<std::string_view, kLanguageCount> kGameLanguageCodes{
    "zh", "fr", "de", "es", "ru", "ko", "ja", "nl", "ar", "hi", "en",
};

int position_in(const auto& codes, std::string_view code, int otherwise) {
  const auto found = std::ranges::find(codes, code);
  return found == codes.end() ? otherwise : static_cast<int>(found - codes.begin());
}

int game_language_of(int device_position) {
  return position_in(kGameLanguageCodes, DeviceLanguageCodes[device_position], kEnglish);
}

// The player's choice as stored, which is used unchanged even where the game lacks it. One that the store
// can't read as a number, as one too large for an int, reads as English.
int stored_choice() { return store().get_int(kChoiceKey, kEnglish); }

// A store that lost the language has no choice in it, though it says that one was made.
bool has_chosen() { return store().get_bool(kHasChosenKey) && store().has(kChoiceKey); }

}  // namespace

int getCurrentLanguage() {
  return position_in(DeviceLanguageCodes, platform().language_code(), kEnglishDevice);
}

void settle_language_at_launch() {
  const bool chosen = has_chosen();
  LanguageID = chosen ? stored_choice() : getCurrentLanguageID();
  demoClass::My_LanguageCodeIs(LanguageID);
  if (chosen) {
    demoClass::My_LanguageCodeIs(LanguageID);
  } else if (game_language_of(LanguageID) == kEnglish) {
    LanguageID = kEnglishDevice;
  }
}

void settle_language_for_title() {
  const bool chosen = has_chosen();
  LanguageID = chosen ? stored_choice() : game_language_of(getCurrentLanguage());
  log_debug("LanguageID IsLocalAppLanguage %s %d", chosen ? "true" : "false", LanguageID);
  demoClass::My_LanguageCodeIs(LanguageID);
}

void choose_language(int language) {
  LanguageID = language;
  store().set_bool(kHasChosenKey, true);
  store().set_int(kChoiceKey, language);
  store().flush();
}

}  // namespace tandoloop
