/*
 * Gathers what the look tests measure and judges the results against plain text lists. The table
 * from rooms() drives the readers: a room's folder leads to its pictures, its group names the
 * painter's record files, and these are read afresh on each call. Decoded pixels can go on to
 * tone(), which reduces a picture to two numbers. A KnownFailures object carries state through a
 * test: construct it, call check() for the measurements, and ask unmeasured() last, since an entry
 * not yet checked counts as stale.
 */
#include "tests/look/look.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>

#include "engine/sdl/image_decoder.h"
#include "rooms/0-5/level00_layout.h"
#include "rooms/0-5/level01_layout.h"
#include "rooms/0-5/level02_layout.h"
#include "rooms/0-5/level03_layout.h"
#include "rooms/0-5/level04_layout.h"
#include "rooms/0-5/level05_layout.h"
#include "rooms/14-25/level14_layout.h"
#include "rooms/14-25/level15_layout.h"
#include "rooms/14-25/level16_layout.h"
#include "rooms/14-25/level17_layout.h"
#include "rooms/14-25/level18_layout.h"
#include "rooms/14-25/level19_layout.h"
#include "rooms/14-25/level20_layout.h"
#include "rooms/14-25/level21_layout.h"
#include "rooms/14-25/level22_layout.h"
#include "rooms/14-25/level23_layout.h"
#include "rooms/14-25/level24_layout.h"
#include "rooms/14-25/level25_layout.h"
#include "rooms/26-37/level26_layout.h"
#include "rooms/26-37/level30_layout.h"
#include "rooms/26-37/level31_layout.h"
#include "rooms/26-37/level34_layout.h"
#include "rooms/26-37/level37_layout.h"
#include "rooms/38-49/level39_layout.h"
#include "rooms/6-13/level06_layout.h"
#include "rooms/6-13/level07_layout.h"
#include "rooms/6-13/level08_layout.h"
#include "rooms/6-13/level09_layout.h"
#include "rooms/6-13/level10_layout.h"
#include "rooms/6-13/level11_layout.h"
#include "rooms/6-13/level12_layout.h"
#include "rooms/6-13/level13_layout.h"
#include "screens/tutorial_layout.h"

namespace look {
namespace {

namespace fs = std::filesystem;

constexpr int kTopBar = 132;  // pixels: the top bar and its tab reach y 66
// On a 960 x 640 picture 508 rows lie below the bar, so a cell is 40 pixels wide and 42 or 43 rows
// high.
constexpr int kCellsX = 24, kCellsY = 12;

// Takes channels in 0..1 and gives percent. Black, white and greys have hi equal to lo and return
// 0 early, which also keeps the divisor from reaching zero. For 1, .5, .5 the lightness is .75, so
// 100 * .5 / (1 - .5) gives 100.
double hslSaturation(double r, double g, double b) {
  double hi = std::max({r, g, b}), lo = std::min({r, g, b}), l = (hi + lo) / 2;
  return hi > lo ? 100 * (hi - lo) / (1 - std::abs(2 * l - 1)) : 0;
}

// A room dark by its story passes its layout's &levelNN::kDarkByStory.
RoomWalls fromLayout(const char* name, const char* group, const room::WallFiles& w,
                     const room::DarkByStory* dark = nullptr) {
  // The span borrows the layout's own array instead of copying it, so the WallFiles passed in must
  // point at storage that outlives the returned RoomWalls.
  return {name,    group,        std::span<const char* const>(w.walls, static_cast<size_t>(w.count)),
          w.arrow, w.rightArrow, dark};
}

}  // namespace

std::vector<RoomWalls> rooms() {
  // The tutorial shows one wall of each kind, with no arrows.
  static constexpr const char* kTutorialWalls[] = {tutorial::kWallFiles[1], tutorial::kWallFiles[2],
                                                   tutorial::kWallFiles[3], tutorial::kWallFiles[4]};
  // The tutorial's entry is built directly from an array, not a WallFiles, and leaves its arrows
  // and dark reason null. That array is static because the returned span still points into it
  // after this function ends.
  return {
      fromLayout("room 0", "room00", level00::kWalls),  fromLayout("room 1", "room01", level01::kWalls),
      fromLayout("room 2", "room02", level02::kWalls),  fromLayout("room 3", "room03", level03::kWalls),
      fromLayout("room 4", "room04", level04::kWalls),  fromLayout("room 5", "room05", level05::kWalls),
      fromLayout("room 6", "room06", level06::kWalls),  fromLayout("room 7", "room07", level07::kWalls),
      fromLayout("room 8", "room08", level08::kWalls),  fromLayout("room 9", "room09", level09::kWalls),
      fromLayout("room 10", "room10", level10::kWalls), fromLayout("room 11", "room11", level11::kWalls),
      fromLayout("room 12", "room12", level12::kWalls), fromLayout("room 13", "room13", level13::kWalls),
      fromLayout("room 14", "room14", level14::kWalls), fromLayout("room 15", "room15", level15::kWalls),
      fromLayout("room 16", "room16", level16::kWalls), fromLayout("room 17", "room17", level17::kWalls),
      fromLayout("room 18", "room18", level18::kWalls), fromLayout("room 19", "room19", level19::kWalls),
      fromLayout("room 20", "room20", level20::kWalls), fromLayout("room 21", "room21", level21::kWalls),
      fromLayout("room 22", "room22", level22::kWalls), fromLayout("room 23", "room23", level23::kWalls),
      fromLayout("room 24", "room24", level24::kWalls), fromLayout("room 25", "room25", level25::kWalls),
      fromLayout("room 26", "room26", level26::kWalls), fromLayout("room 30", "room30", level30::kWalls),
      fromLayout("room 31", "room31", level31::kWalls), fromLayout("room 34", "room34", level34::kWalls),
      fromLayout("room 37", "room37", level37::kWalls), fromLayout("room 39", "room39", level39::kWalls),
      {"tutorial", "tutorial", kTutorialWalls},
  };
}

// Needs a room with at least one wall, since front() of an empty span is undefined. The result is
// relative to the asset folder, as the wall names are.
std::string folderOf(const RoomWalls& room) {
  return fs::path(room.walls.front()).parent_path().string();
}

std::optional<engine::Pixmap> readPicture(const std::string& file) {
  // One decoder is built on the first call and shared by the later ones.
  static engine::sdl::SdlImageDecoder decoder;
  std::ifstream in(fs::path(LATCHKEY_ASSETS_DIR) / file, std::ios::binary);
  if (!in) return std::nullopt;
  // The extra parentheses round the first iterator keep this from being parsed as a function
  // declaration.
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return decoder.decode(bytes);
}

namespace {
// The pictures of a room's folder with the extension and size asked for, its walls left out.
std::vector<std::string> picturesOf(const RoomWalls& room, const char* extension, int width, int height) {
  std::vector<std::string> found;
  const fs::path root(LATCHKEY_ASSETS_DIR);
  // Looks at the folder itself, not at its subfolders, and throws if the folder does not exist.
  for (const fs::directory_entry& e : fs::directory_iterator(root / folderOf(room))) {
    if (e.path().extension() != extension) continue;
    // Wall names are relative to the asset root, so the path is made relative too before the two
    // are compared as text.
    std::string file = fs::relative(e.path(), root).string();
    if (std::find(room.walls.begin(), room.walls.end(), file) != room.walls.end()) continue;
    // Size is known only after decoding, so this costly step comes after the cheap tests on name
    // and extension. A picture that cannot be decoded is passed over without a message.
    std::optional<engine::Pixmap> p = readPicture(file);
    if (p && p->width == width && p->height == height) found.push_back(file);
  }
  // Directory order is unspecified; sorting gives the tests the same order on every run.
  std::sort(found.begin(), found.end());
  return found;
}
}  // namespace

// At two pixels a unit, 960 x 640 is the full 480 x 320 screen.
std::vector<std::string> closeups(const RoomWalls& room) { return picturesOf(room, ".jpg", 960, 640); }

// The 180 x 180 unit box at two pixels a unit.
std::vector<std::string> boxPictures(const RoomWalls& room) { return picturesOf(room, ".png", 360, 360); }

namespace {
// The painter's records of a room whose depth field is `wanted`: "0" a prop drawn outside another, "-1" a light,
// "-2" a light's fitting.
std::vector<Drawn> recordsAt(const RoomWalls& room, const std::string& wanted) {
  std::vector<Drawn> found;
  // A room without a record file gives an empty list, not an error: the stream fails to open and
  // the loop never runs.
  std::ifstream in(fs::path(LATCHKEY_RECORDS_DIR) / (std::string(room.group) + ".txt"));
  for (std::string line; std::getline(in, line);) {
    std::istringstream fields(line);
    Drawn d;
    std::string depth, box;
    // A line holds picture, model, depth and box, parted by tabs. The box comes last and takes the
    // rest of the line, its four numbers parted by spaces; a line with fewer fields is skipped.
    if (!std::getline(fields, d.picture, '\t') || !std::getline(fields, d.model, '\t') ||
        !std::getline(fields, depth, '\t') || !std::getline(fields, box))
      continue;
    std::istringstream(box) >> d.x >> d.y >> d.w >> d.h;
    // Depth is compared as text, so the record must spell it exactly as the callers do: "0"
    // matches, "0.0" would not.
    if (depth == wanted) found.push_back(d);
  }
  return found;
}
}  // namespace

std::vector<Drawn> drawnProps(const RoomWalls& room) {
  return recordsAt(room, "0");
}

std::vector<Drawn> shiningShapes(const RoomWalls& room) {
  return recordsAt(room, "-1");
}

std::vector<Drawn> lightFittings(const RoomWalls& room) {
  return recordsAt(room, "-2");
}

std::vector<Matched> colourMatches(const RoomWalls& room) {
  std::vector<Matched> found;
  std::ifstream in(fs::path(LATCHKEY_RECORDS_DIR) / (std::string(room.group) + ".matches.txt"));
  // A file that several image ids load is painted once for each and records its matches each time: one counts.
  std::set<std::string> seen;
  for (std::string line; std::getline(in, line);) {
    // Repeats are found by the whole line, so two records that differ in any field, even by one
    // coordinate, both stay.
    if (!seen.insert(line).second) continue;
    std::istringstream fields(line);
    Matched m;
    std::string box;
    if (std::getline(fields, m.picture, '\t') && std::getline(fields, m.set, '\t') &&
        std::getline(fields, m.member, '\t') && std::getline(fields, m.role, '\t') && std::getline(fields, box)) {
      std::istringstream(box) >> m.x >> m.y >> m.w >> m.h;
      found.push_back(m);
    }
  }
  return found;
}

KnownFailures::KnownFailures(const std::string& list)
    : KnownFailures(list, [&] {
        // A list that cannot be opened reads as empty text. No failure is then excused, and
        // check() reports each one. The lambda runs before the members exist, so it may use the
        // parameter but not the object.
        std::ifstream in(fs::path(LATCHKEY_KNOWN_DIR) / list);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
      }()) {}

// Parses the text itself, which lets a test supply a list without a file; the name serves only in
// messages.
KnownFailures::KnownFailures(const std::string& name, const std::string& text) : list_(name) {
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    // Without a '#', find gives npos and substr keeps the whole line. "a.jpg luminance 60  # still
    // dark" becomes the key "a.jpg luminance"; the 60 is never read. Blank and note lines yield no
    // two words and add nothing, and a repeated entry collapses into one.
    std::istringstream words(line.substr(0, line.find('#')));
    std::string subject, measure;
    if (words >> subject >> measure) entries_[subject + " " + measure] = false;
  }
}

// Two of the four cases agree: off the list and passing, or listed and failing. The value appears
// in the message alone and does not affect the verdict.
std::string KnownFailures::check(const std::string& subject, const std::string& measure, double value, bool passes) {
  std::ostringstream entry;
  entry << subject << " " << measure << " " << value;
  auto known = entries_.find(subject + " " + measure);
  if (known == entries_.end()) return passes ? "" : "fails and is not on " + list_ + ": " + entry.str();
  // Marked before the verdict, so a listed picture that now passes is reported once here and not
  // again by unmeasured().
  known->second = true;
  return passes ? "passes now: take it off " + list_ + ": " + entry.str() : "";
}

// Messages come in the map's sorted key order, whatever order the list had.
std::vector<std::string> KnownFailures::unmeasured() const {
  std::vector<std::string> stale;
  for (const auto& [entry, measured] : entries_)
    if (!measured) stale.push_back(entry + " is on " + list_ + " but was not measured");
  return stale;
}

// Needs a picture at least 24 pixels wide and 144 high, so that each cell receives a pixel; an
// empty cell would divide zero by zero. Alpha is ignored.
Tone tone(const engine::Pixmap& p) {
  double grey[kCellsY][kCellsX] = {};
  int counts[kCellsY][kCellsX] = {};
  Tone t;
  for (int y = kTopBar; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x) {
      const uint8_t* px = &p.rgba[(static_cast<size_t>(y) * p.width + x) * 4];
      double r = px[0] / 255.0, g = px[1] / 255.0, b = px[2] / 255.0;
      // Multiplying before dividing spreads the remainder over the cells and keeps the index in
      // range: with 640 rows, y 132 gives row 0 and y 639 gives 507 * 12 / 508 = 11.
      int cy = (y - kTopBar) * kCellsY / (p.height - kTopBar), cx = x * kCellsX / p.width;
      grey[cy][cx] += 255 * (.299 * r + .587 * g + .114 * b);
      ++counts[cy][cx];
      t.saturation += hslSaturation(r, g, b);
    }
  // Averaging the cell means gives each cell equal weight, although some hold a pixel row more
  // than others.
  for (int cy = 0; cy < kCellsY; ++cy)
    for (int cx = 0; cx < kCellsX; ++cx) t.luminance += grey[cy][cx] / counts[cy][cx];
  t.luminance /= kCellsX * kCellsY;
  t.saturation /= static_cast<double>(p.width) * (p.height - kTopBar);
  return t;
}

}  // namespace look
