// What the look checks share: the rooms whose pictures they measure, the painted pictures read back, and the plain
// lists of pictures known not to pass a rule yet. A check fails for a picture off its list that breaks the rule and
// for a listed one that now passes, so the lists only shrink as rooms are repainted.
#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/types.h"
#include "rooms/framework/layout.h"

namespace look {

// A room's walls as the game draws them, and its arrows.
struct RoomWalls {
  const char* name;
  const char* group;                   // the painter's group of its pictures
  std::span<const char* const> walls;  // files under the asset folder
  const char* leftArrow = nullptr;
  const char* rightArrow = nullptr;         // null: the left arrow is drawn mirrored
  const room::DarkByStory* dark = nullptr;  // the layout's reason its walls may be darker
};

// Every room with painted walls, and the tutorial.
std::vector<RoomWalls> rooms();

// The folder a room's pictures lie in: the folder of its first wall.
std::string folderOf(const RoomWalls& room);

// A picture of the asset folder read back as RGBA, or nothing when it is missing or damaged.
std::optional<engine::Pixmap> readPicture(const std::string& file);

// The value of a picture below the top bar: the grey averaged into 24 x 12 cells and their mean, and the mean
// saturation of the pixels (a cell's average would grey out a patterned wall). On the target wall: 117 and 37 %.
inline constexpr double kWallLuminance[] = {95, 135};
inline constexpr double kWallSaturation[] = {28, 45};  // %
struct Tone {
  double luminance = 0;   // 0..255, Rec. 601 weights
  double saturation = 0;  // %, HSL
};
Tone tone(const engine::Pixmap& p);

// Where the painter drew props on a picture, from its records: kit props by model, a room's own fitted designs as
// "fitted"; only those drawn outside another prop.
struct Drawn {
  std::string picture, model;
  double x, y, w, h;  // units
};
std::vector<Drawn> drawnProps(const RoomWalls& room);

// The shining shapes the painter drew on a room's pictures (lamp shades, flames, lit panes), from its records, each
// as its box in units under the model "light".
std::vector<Drawn> shiningShapes(const RoomWalls& room);
// The dark bodies that hold lights (a stove, a hearth), from the same records, under the model "light fitting".
std::vector<Drawn> lightFittings(const RoomWalls& room);

// The members of the colour matches the painter drew on a room's pictures, from its records: a socket or keyhole
// and the item or clue that fits it, each under its set and its own name.
struct Matched {
  std::string picture, set, member, role;
  double x, y, w, h;  // units
};
std::vector<Matched> colourMatches(const RoomWalls& room);

// The full-screen opaque pictures of a room's folder that are not its walls: its close-ups.
std::vector<std::string> closeups(const RoomWalls& room);

// The pictures of a room's folder that an item's view shows in its 180 x 180 box: the PNGs of that size.
std::vector<std::string> boxPictures(const RoomWalls& room);

// One list of known failures, one "SUBJECT MEASURE VALUE" a line; '#' starts a note. The value is the one measured
// when the entry was written, kept for the record: the check compares names, not values.
class KnownFailures {
 public:
  explicit KnownFailures(const std::string& list);  // a file of known/
  KnownFailures(const std::string& name, const std::string& text);

  // Records one measurement of `subject`; a message when it disagrees with the list, empty when it agrees.
  std::string check(const std::string& subject, const std::string& measure, double value, bool passes);
  // Entries that were never measured: a picture renamed or gone also leaves the list.
  std::vector<std::string> unmeasured() const;

 private:
  std::string list_;
  std::map<std::string, bool> entries_;  // "SUBJECT MEASURE" -> measured
};

}  // namespace look
