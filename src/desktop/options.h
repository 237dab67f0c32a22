#pragma once
// The desktop game's command line.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace desktop {

struct Options {
  std::optional<int> room;      // opened once the title runs: 0..49, or 999 for the tutorial room
  std::optional<int> language;  // what the host answers for "systemLanguage": 0 en, 1 jp, 2 tw, 3 cn
  int width = 960;
  int height = 640;
  bool fullscreen = false;
  std::optional<std::filesystem::path> dataDir;
  bool verbose = false;
  bool help = false;
  bool version = false;
};

struct ParsedOptions {
  std::optional<Options> options;
  std::string error;  // one line, when options is empty
};

// Arguments after the program name; "--name value" and "--name=value" both work.
ParsedOptions parseOptions(const std::vector<std::string>& args);
std::string usage();

// The host's "systemLanguage" answer for a language name (en, jp, tw, cn).
std::optional<int> languageCode(std::string_view name);

// $XDG_DATA_HOME/latchkey, else ~/.local/share/latchkey; empty when neither variable helps.
std::filesystem::path defaultDataDir(const char* xdgDataHome, const char* home);

}  // namespace desktop
