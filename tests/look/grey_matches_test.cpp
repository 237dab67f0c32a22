// Every colour match also matches by shape or pattern: in grey, each socket or keyhole of a set tells apart from
// the set's other sockets, and each item that fits one from the set's other items. The painter records where it
// drew each member; a member's box is cut out in grey, averaged down to 24 x 24 cells and brought to zero mean and
// unit contrast, so that only its shape and pattern count, not how light its colour is. Two members tell apart when
// the mean difference of their cells is at least kApart.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "tests/look/look.h"

namespace {

constexpr int kCells = 24;
// Measured when the check was written: room 25's stars, one shape marked only at their rims, 0.12 to 0.28 apart;
// room 23's hollows of three shapes 0.74 to 1.24 and its yellow triangle against the others 0.83 and 0.95; a
// picture against itself 0. Half way leaves both kinds clear; room 23's round and cut-cornered square stones, 0.32
// as items, read nearly alike in grey and are listed.
constexpr double kApart = 0.5;
// A member smaller than this on its picture (a socket seen across the room) or not wholly on it is not compared:
// the player matches it where it is seen close.
constexpr double kSmallest = kCells / 2.0;  // units: a pixel a cell

bool comparable(const engine::Pixmap& p, const look::Matched& m) {
  return m.w >= kSmallest && m.h >= kSmallest && m.x >= 0 && m.y >= 0 && (m.x + m.w) * 2 <= p.width + 1 &&
         (m.y + m.h) * 2 <= p.height + 1;
}

using Cells = std::vector<double>;

// The member's box in grey, kCells x kCells, zero mean and unit contrast.
Cells greyCells(const engine::Pixmap& p, const look::Matched& m) {
  Cells cells(kCells * kCells, 0);
  std::vector<int> counts(cells.size(), 0);
  const int x1 = std::max(0, static_cast<int>(m.x * 2)), x2 = std::min(p.width, static_cast<int>((m.x + m.w) * 2));
  const int y1 = std::max(0, static_cast<int>(m.y * 2)), y2 = std::min(p.height, static_cast<int>((m.y + m.h) * 2));
  for (int y = y1; y < y2; ++y)
    for (int x = x1; x < x2; ++x) {
      const uint8_t* px = &p.rgba[(static_cast<size_t>(y) * p.width + x) * 4];
      const double a = px[3] / 255.0;  // a clear pixel reads as black, as on a dark ground
      const size_t c = static_cast<size_t>((y - y1) * kCells / (y2 - y1) * kCells + (x - x1) * kCells / (x2 - x1));
      cells[c] += a * (.299 * px[0] + .587 * px[1] + .114 * px[2]);
      ++counts[c];
    }
  double mean = 0, spread = 0;
  for (size_t i = 0; i < cells.size(); ++i) mean += cells[i] /= std::max(1, counts[i]);
  mean /= static_cast<double>(cells.size());
  for (double v : cells) spread += (v - mean) * (v - mean);
  spread = std::sqrt(spread / static_cast<double>(cells.size()));
  for (double& v : cells) v = spread > 0 ? (v - mean) / spread : 0;
  return cells;
}

double distance(const Cells& a, const Cells& b) {
  double d = 0;
  for (size_t i = 0; i < a.size(); ++i) d += std::abs(a[i] - b[i]);
  return d / static_cast<double>(a.size());
}

TEST(LookGreyMatches, MembersOfAColourMatchTellApartInGrey) {
  look::KnownFailures known("grey_matches.txt");
  int compared = 0;
  for (const look::RoomWalls& room : look::rooms()) {
    // Sockets are compared with the other sockets on the same picture; items, each on a picture of its own, with
    // the set's other items.
    std::map<std::string, std::vector<look::Matched>> groups;
    std::map<std::string, int> onPicture;
    std::vector<look::Matched> all;
    for (const look::Matched& m : look::colourMatches(room)) {
      std::optional<engine::Pixmap> p = look::readPicture(m.picture);
      ASSERT_TRUE(p) << m.picture << " is missing";
      if (comparable(*p, m)) all.push_back(m);
    }
    for (const look::Matched& m : all) ++onPicture[m.set + "\t" + m.role + "\t" + m.picture];
    for (const look::Matched& m : all) {
      bool shared = onPicture[m.set + "\t" + m.role + "\t" + m.picture] > 1;
      groups[m.set + "\t" + m.role + "\t" + (shared ? m.picture : "")].push_back(m);
    }
    for (const auto& [group, members] : groups) {
      std::vector<Cells> cells;
      for (const look::Matched& m : members) {
        std::optional<engine::Pixmap> p = look::readPicture(m.picture);
        ASSERT_TRUE(p) << m.picture << " is missing";
        cells.push_back(greyCells(*p, m));
      }
      for (size_t i = 0; i < members.size(); ++i)
        for (size_t j = i + 1; j < members.size(); ++j) {
          const look::Matched &a = members[i], &b = members[j];
          const double d = distance(cells[i], cells[j]);
          std::string set = a.set;
          std::replace(set.begin(), set.end(), ' ', '-');
          // Sockets by the picture they share; items, one a picture, by their room.
          std::string subject = a.picture == b.picture ? a.picture : room.name;
          std::replace(subject.begin(), subject.end(), ' ', '-');
          std::string pair = set + "-" + a.role + "-" + a.member + "-" + b.member;
          std::replace(pair.begin(), pair.end(), ' ', '_');  // a member's name may have words: the list splits on spaces
          std::printf("%-8s %-52s %-36s %.2f\n", room.name, a.picture.c_str(), pair.c_str(), d);
          std::string says = known.check(subject, pair, d, d >= kApart);
          EXPECT_TRUE(says.empty()) << says;
          ++compared;
        }
    }
  }
  for (const std::string& stale : known.unmeasured()) ADD_FAILURE() << stale;
  EXPECT_GT(compared, 0);
}

}  // namespace
