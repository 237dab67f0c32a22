/*
 * Turns the command line into a filled set of options or a one-line error, and works out the
 * default data folder. Parsing runs left to right and stops at the first bad argument; a repeated
 * option overwrites the earlier one. The environment is not read here: callers pass the variables'
 * values in.
 */
#include "desktop/options.h"

#include <charconv>

namespace desktop {

namespace {

// The whole text must be a number: "12a", "+5", " 5", an empty string and values too large for int
// all give nullopt. "-5" does parse, so callers check the range themselves.
std::optional<int> parseInt(std::string_view text) {
  int value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

constexpr int kMaxWindow = 16384;

}  // namespace

// The codes agree with those of languageFromLocale, so main can use either result for the host.
std::optional<int> languageCode(std::string_view name) {
  if (name == "en") return 0;
  if (name == "jp") return 1;
  if (name == "tw") return 2;
  if (name == "cn") return 3;
  return std::nullopt;
}

std::string usage() {
  return "usage: latchkey [options]\n"
         "  --room N          open room N (0-49, 999 the tutorial room) once the title is up\n"
         "  --language L      en, jp, tw or cn (default: from the locale)\n"
         "  --size WxH        window size in pixels (default 960x640)\n"
         "  --fullscreen      fill the screen\n"
         "  --data-dir DIR    where progress is kept (default $XDG_DATA_HOME/latchkey)\n"
         "  --verbose         write the game's log to stderr\n"
         "  --help            show this and quit\n"
         "  --version         show the version and quit\n";
}

// --help and --version only set a flag, so a bad argument after them is still an error.
ParsedOptions parseOptions(const std::vector<std::string>& args) {
  Options options;
  auto fail = [](std::string message) { return ParsedOptions{std::nullopt, std::move(message)}; };
  for (size_t i = 0; i < args.size(); ++i) {
    std::string name = args[i];
    std::optional<std::string> inlineValue;
    // Only the first '=' splits, so "--data-dir=/a=b" gives the value "/a=b". An argument without
    // leading dashes stays whole and is rejected as unknown.
    if (size_t eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
      inlineValue = name.substr(eq + 1);
      name.resize(eq);
    }
    bool takesValue = name == "--room" || name == "--language" || name == "--size" || name == "--data-dir";
    bool flag = name == "--fullscreen" || name == "--verbose" || name == "--help" || name == "--version";
    if (!takesValue && !flag) return fail("unknown option " + args[i] + " (see --help)");
    if (flag && inlineValue) return fail(name + " takes no value");
    std::string value;
    if (takesValue) {
      if (inlineValue) {
        value = *inlineValue;
      } else if (i + 1 < args.size()) {
        // Advancing i consumes the value, so the loop does not read it again as an option.
        value = args[++i];
      } else {
        return fail(name + " needs a value");
      }
    }
    if (name == "--room") {
      auto room = parseInt(value);
      if (!room || !((*room >= 0 && *room <= 49) || *room == 999))
        return fail("--room wants 0 to 49 or 999, not '" + value + "'");
      options.room = room;
    } else if (name == "--language") {
      options.language = languageCode(value);
      if (!options.language) return fail("--language wants en, jp, tw or cn, not '" + value + "'");
    } else if (name == "--size") {
      // For "960x640" x is 3, giving "960" and "640". Without an 'x' both sides are empty, and
      // "1x2x3" fails because "2x3" is not a number.
      size_t x = value.find('x');
      auto w = x == std::string::npos ? std::nullopt : parseInt(std::string_view(value).substr(0, x));
      auto h = x == std::string::npos ? std::nullopt : parseInt(std::string_view(value).substr(x + 1));
      // Both sides must lie in 1 to kMaxWindow inclusive; the empty checks come first because the
      // later tests dereference the values.
      if (!w || !h || *w < 1 || *h < 1 || *w > kMaxWindow || *h > kMaxWindow)
        return fail("--size wants WIDTHxHEIGHT in pixels, such as 960x640, not '" + value + "'");
      options.width = *w;
      options.height = *h;
    } else if (name == "--data-dir") {
      if (value.empty()) return fail("--data-dir needs a folder");
      options.dataDir = std::filesystem::path(value);
    } else if (name == "--fullscreen") {
      options.fullscreen = true;
    } else if (name == "--verbose") {
      options.verbose = true;
    } else if (name == "--help") {
      options.help = true;
    } else {
      // The name check above leaves only --version for this branch.
      options.version = true;
    }
  }
  return {options, {}};
}

std::filesystem::path defaultDataDir(const char* xdgDataHome, const char* home) {
  // The base-directory rules ignore a relative XDG_DATA_HOME.
  if (xdgDataHome && xdgDataHome[0] == '/') return std::filesystem::path(xdgDataHome) / "latchkey";
  // An unset or empty HOME falls through to the empty path, which main reports as an error.
  if (home && home[0] != '\0') return std::filesystem::path(home) / ".local" / "share" / "latchkey";
  return {};
}

}  // namespace desktop
