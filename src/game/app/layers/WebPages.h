#pragma once
// The pages the game opens in its web view, by index.
#include <string>

namespace game {

// Example-domain addresses stand for the game's sites; only the paths below are fixed.
inline constexpr const char* kGameSite = "https://arrowfall.example/";
inline constexpr const char* kMakerSite = "https://studio.example/";
// Where the game is offered for download.
inline constexpr const char* kAppPage = "https://arrowfall.example/app/";

// The privacy policy ships with the game (beside the browser build's page, among the desktop's
// files), in the language the game shows: 0 Japanese, 1 English.
inline constexpr const char* kPrivacyPage = "privacy.html";
inline std::string PrivacyPage(int lang) { return std::string(kPrivacyPage) + (lang == 0 ? "?lang=ja" : "?lang=en"); }

enum class WEB_PAGE : int { SPECIAL_THANKS = 0, PRIVACY_POLICY = 1, GACHA_RATES = 2, NOTICES = 3 };

// The page's address; an unknown index gives the game site's root.
inline std::string WebPageUrl(int idx) {
  switch (static_cast<WEB_PAGE>(idx)) {
    case WEB_PAGE::SPECIAL_THANKS: return std::string(kGameSite) + "page/special_thanks/special_thanks.html";
    case WEB_PAGE::PRIVACY_POLICY: return std::string(kMakerSite) + "j/privacy";
    case WEB_PAGE::GACHA_RATES: return std::string(kGameSite) + "page/gacha_prov/gacha_prov.html";
    case WEB_PAGE::NOTICES: return std::string(kGameSite) + "page/oshirase/oshirase.html";
  }
  return kGameSite;
}

}  // namespace game
