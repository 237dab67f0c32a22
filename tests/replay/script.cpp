/*
 * Turns script text into a list of commands, or into the first error with its line number. A line
 * loses its comment and is split into words, and its verb picks a shape from the table; fits()
 * then checks the count and form of the arguments, and checkValues() their values. That order
 * matters, as checkValues() reads and converts arguments without checking that they exist. Integer
 * arguments that get through can be converted by Command::number() without throwing.
 */
#include "tests/replay/script.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <sstream>

#include "desktop/options.h"

namespace replay {

namespace {

// The whole word has to be an int in range: 12x, 1.5, +5 and 99999999999 are turned down.
// Command::number() relies on this, since its stoi would throw or stop early.
bool isInt(const std::string& word) {
  int value = 0;
  auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
  return ec == std::errc() && end == word.data() + word.size() && !word.empty();
}

bool isNumber(const std::string& word) {
  if (word.empty()) return false;
  try {
    size_t used = 0;
    std::stod(word, &used);
    // stod stops at the first character it cannot use, so 1.5s uses 3 of 4 and is refused.
    return used == word.size();
  } catch (...) {
    return false;
  }
}

// What each command takes: I an integer, N a number, W a word, * any integers after those.
const std::map<std::string, std::string>& shapes() {
  // A '?' at the end of a shape stands for one more integer that may be left out. The checks are
  // listed under both their words, which is how parseScript() builds the verb.
  static const std::map<std::string, std::string> table = {
      {"language", "W"},      {"window", "II"},     {"store", "WI"},       {"launch", ""},
      {"kind", "WI"},         {"room", "I"},        {"screen", "W"},       {"restart", ""},
      {"tap", "II?"},         {"double", "II"},     {"hold", "I"},         {"open", "I"},
      {"wait", "I"},          {"away", "N"},        {"monkey", "II"},      {"shot", "W"},
      {"expect scene", "W"},  {"expect view", "W"}, {"expect wall", "I"},  {"expect closeup", "I"},
      {"expect items", "*"},  {"expect hand", "I"}, {"expect coins", "I"}, {"expect store", "WI"},
      {"expect calls", "WI"},
  };
  return table;
}

std::string describe(const std::string& shape) {
  std::string out;
  for (char c : shape) {
    if (!out.empty()) out += ' ';
    out += c == 'I' ? "an integer" : c == 'N' ? "a number" : c == 'W' ? "a word" : c == '?' ? "[a count]" : "integers";
  }
  return out.empty() ? "nothing" : out;
}

bool fits(const std::string& shape, const std::vector<std::string>& args) {
  // No arguments fit as well, so expect items alone asks for an empty bar.
  if (shape == "*") {
    for (const auto& a : args)
      if (!isInt(a)) return false;
    return true;
  }
  size_t required = 0;
  for (char c : shape) required += c != '?';
  bool optional = shape.find('?') != std::string::npos;
  // For II? two arguments are required and a third is allowed; one or four fail.
  if (args.size() < required || args.size() > required + (optional ? 1 : 0)) return false;
  for (size_t i = 0; i < args.size(); ++i) {
    char c = i < shape.size() ? shape[i] : 'I';
    if (c == '?') c = 'I';
    if (c == 'I' && !isInt(args[i])) return false;
    if (c == 'N' && !isNumber(args[i])) return false;
  }
  return true;
}

// Values that only some words make sense for.
std::optional<std::string> checkValues(const Command& c) {
  static const char* views[] = {"play", "item", "closeup", "hint", "menu"};
  if (c.verb == "language" && !languageAnswer(c.args[0])) return "en, jp, tw or cn";
  if (c.verb == "expect view" && std::find(std::begin(views), std::end(views), c.args[0]) == std::end(views))
    return "play, item, closeup, hint or menu";
  if (c.verb == "window" && (c.number(0) < 48 || c.number(1) < 32 || c.number(0) > 8192 || c.number(1) > 8192))
    return "a window of 48 x 32 to 8192 x 8192 pixels";
  // monkey has its seed first, so its count is argument 1; wait has its count as argument 0.
  if ((c.verb == "wait" || c.verb == "monkey") && c.number(c.verb == "monkey" ? 1 : 0) < 0)
    return "a count of 0 or more";
  if (c.verb == "tap" && c.args.size() == 3 && c.number(2) < 1) return "a count of 1 or more";
  if (c.verb == "away" && std::stod(c.args[0]) < 0) return "seconds of 0 or more";
  // Has to come before the next check, where size() - 4 would wrap round for a very short name and
  // substr would throw. The shortest name let through is like a.png.
  if (c.verb == "shot" && c.args[0].size() < 5) return "a file name ending in .png";
  if (c.verb == "shot" && c.args[0].substr(c.args[0].size() - 4) != ".png") return "a file name ending in .png";
  return std::nullopt;
}

}  // namespace

std::optional<int> languageAnswer(const std::string& name) {
  return desktop::languageCode(name);
}

std::variant<Script, ParseError> parseScript(const std::string& name, const std::string& text) {
  Script script{name, {}};
  std::istringstream in(text);
  std::string raw;
  for (int line = 1; std::getline(in, raw); ++line) {
    // Cuts at the first '#' wherever it stands, so no argument can contain one.
    if (size_t hash = raw.find('#'); hash != std::string::npos) raw.resize(hash);
    std::istringstream words(raw);
    std::vector<std::string> tokens;
    for (std::string w; words >> w;) tokens.push_back(w);
    if (tokens.empty()) continue;
    Command command{line, tokens[0], {}};
    size_t first = 1;
    if (tokens[0] == "expect") {
      if (tokens.size() < 2) return ParseError{line, "expected a check after expect, got nothing"};
      // "expect" and its subject become one verb, so "expect coins 5" has the single argument 5.
      command.verb += " " + tokens[1];
      first = 2;
    }
    auto shape = shapes().find(command.verb);
    if (shape == shapes().end()) return ParseError{line, "expected a command, got '" + command.verb + "'"};
    command.args.assign(tokens.begin() + static_cast<long>(first), tokens.end());
    std::string got;
    for (const auto& a : command.args) got += (got.empty() ? "" : " ") + a;
    if (!fits(shape->second, command.args)) {
      return ParseError{line, "expected " + describe(shape->second) + " after " + command.verb + ", got " +
                                  (got.empty() ? "nothing" : "'" + got + "'")};
    }
    if (auto wanted = checkValues(command)) {
      return ParseError{line, "expected " + *wanted + " after " + command.verb + ", got '" + got + "'"};
    }
    script.commands.push_back(std::move(command));
  }
  return script;
}

}  // namespace replay
