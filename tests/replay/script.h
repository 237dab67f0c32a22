#pragma once
// A replay script: one command a line, '#' starts a comment. Parsing checks every line's shape up front, so a
// malformed line fails its script before anything runs.

#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace replay {

struct Command {
  int line = 0;
  std::string verb;               // "expect scene" and the other checks carry their subject: "expect scene"
  std::vector<std::string> args;  // the words after the verb
  int number(size_t i) const { return std::stoi(args.at(i)); }
};

struct Script {
  std::string name;  // as given on the command line, for messages
  std::vector<Command> commands;
};

struct ParseError {
  int line = 0;
  std::string message;  // "expected ..., got ..."
};

// The script, or the first line that cannot be parsed.
std::variant<Script, ParseError> parseScript(const std::string& name, const std::string& text);

// The host's "systemLanguage" answer for a script's language name.
std::optional<int> languageAnswer(const std::string& name);

}  // namespace replay
