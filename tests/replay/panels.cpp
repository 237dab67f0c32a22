/*
 * Turns a label's overhang into logical units and keeps the list of overhangs that are let pass.
 * crossing() and knownCrossings() must spell a key the same way, since a lookup compares whole
 * strings. The list is loaded once per process.
 */
#include "tests/replay/panels.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace replay {

float unitsOutside(const Bounds& label, const text_panels::Panel& panel, float width, float height) {
  const float unitX = width / kLogicalWidth, unitY = height / kLogicalHeight;
  // The panel in engine space: y up from the bottom.
  const Bounds p{panel.x1 * unitX, panel.x2 * unitX, height - panel.y2 * unitY, height - panel.y1 * unitY};
  const float pixels = std::max({p.x1 - label.x1, label.x2 - p.x2, p.y1 - label.y1, label.y2 - p.y2});
  // The smaller scale gives the larger figure in a stretched window. At 960 x 640 a panel ending
  // at 442 ends at pixel 884, so a label reaching 899 is 15 pixels or 7.5 units out.
  return pixels <= 0.5f ? 0 : pixels / std::min(unitX, unitY);
}

std::string crossing(const std::string& language, const std::string& panel, const std::string& text) {
  std::string name = panel;
  std::replace(name.begin(), name.end(), ' ', '-');
  return language + " " + name + " " + text;
}

std::set<std::string> knownCrossings(const std::string& text) {
  std::set<std::string> known;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream words(line);
    std::string language, panel, units, rest;
    if (!(words >> language >> panel >> units)) continue;
    // Skips only the blanks before the text, so double spaces inside it stay part of the key.
    std::getline(words >> std::ws, rest);
    known.insert(language + " " + panel + " " + rest);
  }
  return known;
}

const std::set<std::string>& knownCrossings() {
  static const std::set<std::string> known = [] {
    std::ifstream in(LATCHKEY_KNOWN_CROSSINGS);
    std::ostringstream text;
    text << in.rdbuf();
    return knownCrossings(text.str());
  }();
  return known;
}

}  // namespace replay
