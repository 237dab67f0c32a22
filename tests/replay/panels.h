#pragma once
// Labels against the panels they stand on: how far a label reaches out of its panel, and the crossings known today
// (tests/look/known/text_panels.txt), which the check lets pass until their texts are rewritten.

#include <set>
#include <string>

#include "shell/text_panels_layout.h"
#include "tests/replay/geometry.h"

namespace replay {

// The logical units by which a label's box (engine space, in a width x height window) reaches out of its panel on
// its worst side; 0 when it lies inside, give or take half a pixel.
float unitsOutside(const Bounds& label, const text_panels::Panel& panel, float width, float height);

// One crossing: "LANGUAGE PANEL TEXT", the panel's name with dashes for spaces.
std::string crossing(const std::string& language, const std::string& panel, const std::string& text);

// The list of crossings known today, one "LANGUAGE PANEL UNITS TEXT" a line; '#' starts a note. The units are the
// figure measured when the entry was written, kept for the record.
std::set<std::string> knownCrossings(const std::string& text);
const std::set<std::string>& knownCrossings();

}  // namespace replay
