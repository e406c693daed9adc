// A language has two numbers: its position among the device codes, and its place among the game's eleven
// languages, which is what LanguageID holds from the first title screen on.
#pragma once

namespace tandoloop {

// Chinese, French, German, Spanish, Russian, Korean, Japanese, Dutch, Arabic, Hindi, English.
inline constexpr int kLanguageCount = 11;
inline constexpr int kEnglish = 10;
// The position of "en" among the device codes.
inline constexpr int kEnglishDevice = 13;

// The position of the device's language among the device codes; that of English for one that isn't listed.
int getCurrentLanguage();
inline int getCurrentLanguageID() { return getCurrentLanguage(); }

// Sets LanguageID to the player's stored choice or else to the device's position, and tells the Java side.
void settle_language_at_launch();
// Sets LanguageID to one of the game's languages, and tells the Java side.
void settle_language_for_title();
// Sets LanguageID to the player's choice and stores it for later launches.
void choose_language(int language);

}  // namespace tandoloop
