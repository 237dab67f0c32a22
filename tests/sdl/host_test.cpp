/*
 * Checks how the desktop host turns locale settings into a language number, and how it answers
 * calls made by method name while keeping a count for each name.
 */
#include <gtest/gtest.h>

#include "desktop/desktop_host.h"

using desktop::languageFromLocale;

TEST(Host, LanguageFromLocale) {
  // The first setting that is neither null nor empty decides, in the order lcAll, lcMessages,
  // lang: "", "ja_JP", "zh_CN" gives 1. The language code must match whole, so "jam_JM" is not
  // taken for "ja" and falls back to 0.
  struct Case {
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    int expected;
  } cases[] = {
      {nullptr, nullptr, "ja_JP.UTF-8", 1},
      {nullptr, nullptr, "zh_TW.UTF-8", 2},
      {nullptr, nullptr, "zh_HK", 2},
      {nullptr, nullptr, "zh_Hant", 2},
      {nullptr, nullptr, "zh-Hant-TW", 2},
      {nullptr, nullptr, "zh_CN.UTF-8", 3},
      {nullptr, nullptr, "zh", 3},
      {nullptr, nullptr, "zh_SG", 3},
      {nullptr, nullptr, "en_US.UTF-8", 0},
      {nullptr, nullptr, "C", 0},
      {nullptr, nullptr, "jam_JM", 0},
      {nullptr, nullptr, nullptr, 0},
      {"", "ja_JP", "zh_CN", 1},
      {"zh_TW", "ja_JP", "en_GB", 2},
      {nullptr, "", "fr_FR", 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(languageFromLocale(c.lcAll, c.lcMessages, c.lang), c.expected)
        << (c.lcAll ? c.lcAll : "-") << " " << (c.lcMessages ? c.lcMessages : "-") << " " << (c.lang ? c.lang : "-");
}

TEST(Host, AnswersItsMethodsByNameAndCountsCalls) {
  desktop::DesktopHost host(2);
  EXPECT_EQ(host.callInt("systemLanguage"), 2);
  EXPECT_TRUE(host.callVoid("vibrateHandler"));
  EXPECT_TRUE(host.callVoid("showUnityAdsHandler"));
  EXPECT_TRUE(host.callVoid("vibrateHandler"));
  EXPECT_FALSE(host.callVoid("systemLanguage"));  // an int method, not a void one
  EXPECT_FALSE(host.callVoid("openBrowserHandler"));
  EXPECT_FALSE(host.callInt("vibrateHandler"));
  // Calls of the wrong kind are not counted: the callInt on this name leaves it at 2, and the
  // callVoid on "systemLanguage" leaves that at 1.
  EXPECT_EQ(host.calls("vibrateHandler"), 2);
  EXPECT_EQ(host.calls("systemLanguage"), 1);
  EXPECT_EQ(host.calls("hideAdmobAdsBannerHandler"), 0);
}
