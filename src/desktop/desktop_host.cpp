/*
 * Answers the game's calls to its host by method name, and derives the language code that such a
 * host is built with. Void calls are checked against a fixed table, then counted and logged; the
 * single integer call returns the stored language. Both kinds share one counter map, which the
 * count query reads without adding entries.
 */
#include "desktop/desktop_host.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "engine/log.h"

namespace desktop {

namespace {

constexpr std::array<std::string_view, 12> kVoidMethods = {
    "vibrateHandler",
    "loadBaiDuInsertAdsHandler",
    "showBaiDuBannerAdsHandler",
    "showBaiDuInsertAdsHandler",
    "showAdmobAdsInsertHandler",
    "showChartboostInterstitialHandler",
    "showChartboostRewardedVideoHandler",
    "showUnityAdsHandler",
    "showBaiTongRecommendAdsHandler",
    "showBaiTongInsertAdsHandler",
    "addAdmobAdsBannerHandler",
    "hideAdmobAdsBannerHandler",
};

}  // namespace

int languageFromLocale(const char* lcAll, const char* lcMessages, const char* lang) {
  const char* chosen = nullptr;
  for (const char* value : {lcAll, lcMessages, lang}) {
    if (value && value[0] != '\0') {
      chosen = value;
      break;
    }
  }
  if (!chosen) return 0;
  // Language, then script or territory; separators vary ("zh_TW.UTF-8", "zh-Hant", "zh_Hant_HK").
  std::string locale;
  // Stops at the encoding or modifier, so "zh-Hant_HK.UTF-8" becomes "zh_hant_hk".
  for (const char* c = chosen; *c && *c != '.' && *c != '@'; ++c)
    locale += *c == '-' ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(*c)));
  // A prefix must end at a separator or at the end of the string: "ja" fits "ja_jp" but not "jav".
  auto is = [&](std::string_view prefix) {
    return locale.rfind(prefix, 0) == 0 && (locale.size() == prefix.size() || locale[prefix.size()] == '_');
  };
  if (is("ja")) return 1;
  // Tested before plain "zh", which also fits "zh_tw" and would return 3.
  if (is("zh_hant") || is("zh_tw") || is("zh_hk") || is("zh_mo")) return 2;
  if (is("zh")) return 3;
  return 0;
}

bool DesktopHost::callVoid(std::string_view method) {
  if (std::find(kVoidMethods.begin(), kVoidMethods.end(), method) == kVoidMethods.end()) return false;
  ++calls_[std::string(method)];
  // The precision bounds the print, since a string_view need not end in a null.
  engine::log("host: %.*s", static_cast<int>(method.size()), method.data());
  return true;
}

std::optional<int> DesktopHost::callInt(std::string_view method) {
  if (method != "systemLanguage") return std::nullopt;
  ++calls_[std::string(method)];
  return language_;
}

int DesktopHost::calls(std::string_view method) const {
  auto it = calls_.find(method);
  return it == calls_.end() ? 0 : it->second;
}

}  // namespace desktop
