#pragma once
// The desktop's stand-in for the host activity: it answers the device language and logs the vibration and
// advertisement requests (there are no advertisements and no network here).

#include <map>
#include <string>

#include "engine/platform.h"

namespace desktop {

// "systemLanguage" for a locale's variables (LC_ALL over LC_MESSAGES over LANG, the first that is set):
// 1 Japanese, 2 traditional Chinese, 3 simplified Chinese, 0 English for anything else.
int languageFromLocale(const char* lcAll, const char* lcMessages, const char* lang);

class DesktopHost : public engine::Host {
 public:
  explicit DesktopHost(int language) : language_(language) {}
  bool callVoid(std::string_view method) override;
  std::optional<int> callInt(std::string_view method) override;

  // How often a method of the host was called (unknown names and wrong signatures do not count).
  int calls(std::string_view method) const;

 private:
  int language_;
  std::map<std::string, int, std::less<>> calls_;
};

}  // namespace desktop
