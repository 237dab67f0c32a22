// Room 3's items: each designed once in a 100 x 100 box, then drawn as its icon, its big picture and where it lies.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "kit/light.h"
#include "kit/materials.h"
#include "kit/shading.h"
#include "kit/shadow.h"
#include "props/items.h"
#include "rooms/room03/room03.h"

namespace art::room03 {

using namespace level03;

void emblem(Canvas& cv, int which, double cx, double cy, double r, Color ink) {
  switch (which) {
    case kStarEmblem:
      cv.fill(star(cx, cy, r, r * .45, 5), ink);
      break;
    case kCrescentEmblem: {
      // The outer rim from the top round the left to the bottom, and back up a smaller arc set to the right.
      std::vector<Point> pts;
      for (int k = 0; k <= 24; ++k) {
        const double t = (50 + 260.0 * k / 24) * M_PI / 180;
        pts.push_back({cx + r * std::cos(t), cy - r * std::sin(t)});
      }
      for (int k = 24; k >= 0; --k) {
        const double t = (62 + 236.0 * k / 24) * M_PI / 180;
        pts.push_back({cx + r * .38 + r * .72 * std::cos(t), cy - r * .78 * std::sin(t)});
      }
      cv.fill(polygon(pts), ink);
      break;
    }
    case kRingEmblem:
      cv.stroke(ellipse(cx, cy, r * .72), ink, r * .42);
      break;
    default:
      cv.fill(ellipse(cx, cy, r * .9), ink);
      break;
  }
}

void coin(Canvas& cv, Color metal, int mark) {
  contactShadow(cv, 50, 86, 36, 6);
  shade(cv, ellipse(50, 50, 40), darken(metal, .1), {.bevel = 3, .gloss = .7});
  shade(cv, ellipse(50, 50, 31), metal, {.bevel = -2, .gloss = .5});
  for (int k = 0; k < 36; ++k) {
    const double a = k * M_PI / 18;
    cv.fill(ellipse(50 + 36 * std::cos(a), 50 + 36 * std::sin(a), 1.3), darken(metal, .35));
  }
  emblem(cv, mark, 50, 50, 18, darken(metal, .45));
}

void key(Canvas& cv, Color metal, int mark) {
  cv.at(50, 50, -30, 1, [&] {
    castShadow(cv, 2, 3, 3, .4, [&] {
      if (mark == kDiscEmblem) {
        shade(cv, ellipse(-22, 0, 20), metal, {.bevel = 2, .gloss = .6});
      } else if (mark == kStarEmblem) {
        brass(cv, ellipse(-22, 0, 20), 2);
      } else {
        art::metal(cv, ellipse(-22, 0, 20), metal, 2);
      }
      art::metal(cv, roundRect({-4, -5, 52, 10}, 3), darken(metal, .05), 1.5);
      art::metal(cv, polygon({{32, 5}, {42, 5}, {42, 20}, {37, 20}, {37, 14}, {32, 14}}), darken(metal, .05), 1);
    });
    cv.fill(ellipse(-22, 0, 14), lighten(metal, .35));
    emblem(cv, mark, -22, 0, 11, darken(metal, .55));
  });
}

void triangle(Canvas& cv, int pointing) {
  const double turn[4] = {0, 180, -90, 90};
  cv.at(50, 50, turn[pointing], 1, [&] {
    castShadow(cv, 2, 3, 3, .4, [&] { brass(cv, polygon({{0, -34}, {32, 24}, {-32, 24}}), 3); });
    shade(cv, polygon({{0, -20}, {19, 14}, {-19, 14}}), Color::hex(0xb83a34), {.bevel = -1.5, .gloss = .4});
    cv.fill(ellipse(0, 2, 4), kGoldMetal);
  });
}

void battery(Canvas& cv, Color band) {
  cellBattery(cv, band);
}

void spanner(Canvas& cv) {
  cv.at(50, 50, -35, 1, [&] {
    castShadow(cv, 2, 3, 3, .4, [&] {
      art::metal(cv, roundRect({-30, -6, 60, 12}, 5), palette::kSteel, 1.5);
      art::metal(cv, ellipse(-34, 0, 14), palette::kSteel, 1.5);
      art::metal(cv, ellipse(34, 0, 13), palette::kSteel, 1.5);
    });
    cv.fill(polygon({{-50, -6}, {-36, -6}, {-32, 0}, {-36, 6}, {-50, 6}}), Color::hex(0, 0));
    shade(cv, polygon({{-48, -5}, {-37, -5}, {-33, 0}, {-37, 5}, {-48, 5}}), darken(palette::kSteel, .6),
          {.bevel = -1});
    shade(cv, ellipse(34, 0, 6), darken(palette::kSteel, .6), {.bevel = -1});
  });
}

// A brass lamp socket on a short plaited flex: the old box's missing part, its two pins to the fore.
void socketPlug(Canvas& cv) {
  castShadow(cv, 2, 4, 4, .4, [&] {
    tube(cv, svgPath("M20 84 C30 60 18 50 40 46"), Color::hex(0x8a3a2c), 6);
    brass(cv, roundRect({36, 30, 34, 40}, 6), 2.5);
    shade(cv, roundRect({40, 64, 26, 10}, 3), Color::hex(0x3a2a24), {.bevel = 1});
  });
  for (double x : {46.0, 60.0}) art::metal(cv, roundRect({x - 2, 12, 5, 20}, 2), palette::kSteel, 1);
  for (double y : {40.0, 50.0, 60.0}) cv.stroke(segment(38, y, 68, y), darken(palette::kBrass, .35), 1.2);
}

// A portable CD player from above: the round lid with the silver key seen through its window, the eject button on
// the right (where the lit one of kCdSwitchOn is drawn), and the open, empty battery well below: two cell-shaped
// beds with their springs and their plus and minus ends.
void cdPlayer(Canvas& cv) {
  const Color body = Color::hex(0x5a6a80), well = Color::hex(0x2a3040);
  castShadow(cv, 2, 4, 5, .4, [&] { shade(cv, roundRect({6, 8, 88, 86}, 14), body, {.bevel = 2.5, .gloss = .5}); });
  shade(cv, ellipse(40, 36, 26), Color::hex(0x7a8aa4), {.bevel = -2, .gloss = .6});
  glass(cv, ellipse(40, 36, 18), Color::hex(0xc8d8ec), [&] {
    cv.at(40, 36, 0, .36, [&] { cv.at(-50, -50, 0, 1, [&] { key(cv, kSilverMetal, kCrescentEmblem); }); });
  });
  // The eject button: a triangle over a bar, the plain sign for "give up what is inside".
  shade(cv, ellipse(80, 66, 8), well, {.bevel = 1.2, .gloss = .5});
  cv.fill(polygon({{80, 60.5}, {84.5, 66}, {75.5, 66}}), Color::hex(0x8a96a8));
  cv.fill(roundRect({75.5, 67.5, 9, 2}, .5), Color::hex(0x8a96a8));
  // The battery well, its cover hinged open below.
  shade(cv, roundRect({12, 66, 56, 24}, 3), well, {.bevel = -1.5});
  for (int k = 0; k < 2; ++k) {
    const double y = 68.5 + k * 10.5;
    shade(cv, roundRect({15, y, 50, 8.5}, 4), darken(well, .25), {.bevel = -1});
    cv.stroke(svgPath("M17 " + std::to_string(y + 1.5) + " l2 1.5 l-2 1.5 l2 1.5 l-2 1.5"), palette::kSteel, .9);
    art::metal(cv, roundRect({61, y + 2.5, 3, 3.5}, 1), palette::kSteel, .5);
    cv.fill(roundRect({54, y + 3.7, 4, 1.1}), palette::kCream.alpha(.8));
    cv.fill(roundRect({55.45, y + 2.25, 1.1, 4}), palette::kCream.alpha(.8));
    cv.fill(roundRect({22, y + 3.7, 4, 1.1}), palette::kCream.alpha(.8));
  }
  shade(cv, roundRect({14, 90, 52, 6}, 2), darken(body, .1), {.bevel = 1});
}

void casket(Canvas& cv, Color metal, Latch latch, bool shadow) {
  if (shadow) contactShadow(cv, 50, 84, 40, 6);
  castShadow(cv, 2, 4, 4, .35, [&] {
    art::metal(cv, roundRect({10, 40, 80, 42}, 4), metal, 2.5);
    art::metal(cv, svgPath("M8 42 C8 18 92 18 92 42 Z"), lighten(metal, .1), 2.5);
  });
  for (double x : {22.0, 78.0}) cv.fill(roundRect({x - 3, 24, 6, 58}, 1), darken(metal, .25));
  if (latch == Latch::Nut) {
    // A strap over the lid's edge held down by a hexagon nut on its bolt: a thing a spanner turns.
    art::metal(cv, roundRect({43, 30, 14, 26}, 2), darken(metal, .2), 1);
    std::vector<Point> hex;
    for (int k = 0; k < 6; ++k) hex.push_back({50 + 9 * std::cos(k * M_PI / 3), 52 + 9 * std::sin(k * M_PI / 3)});
    art::metal(cv, polygon(hex), palette::kSteel, 1.5);
    shade(cv, ellipse(50, 52, 3.5), darken(palette::kSteel, .35), {.bevel = 1});
  } else {
    // A hinged hasp from the lid over a staple, its thumb tab turned up to be lifted.
    art::metal(cv, roundRect({42, 32, 16, 22}, 3), darken(metal, .15), 1.2);
    shade(cv, roundRect({46, 46, 8, 5}, 2), darken(metal, .5), {.bevel = -1});
    art::metal(cv, svgPath("M40 54 Q50 62 60 54 L58 50 Q50 55 42 50 Z"), lighten(metal, .2), 1);
  }
}

// The green coin box: a painted tin money box with three stamped slots on its lid.
void greenBox(Canvas& cv) {
  contactShadow(cv, 50, 86, 42, 6);
  castShadow(cv, 2, 4, 4, .35, [&] {
    shade(cv, roundRect({8, 30, 84, 54}, 6), kGreenBoxColour, {.bevel = 2.5, .gloss = .5});
    shade(cv, roundRect({4, 22, 92, 14}, 4), lighten(kGreenBoxColour, .12), {.bevel = 2, .gloss = .5});
  });
  const Color metals[3] = {kGoldMetal, kSilverMetal, kCopperMetal};
  for (int k = 0; k < 3; ++k) {
    const double x = 24 + k * 26;
    shade(cv, ellipse(x, 57, 10), metals[k], {.bevel = 1.5, .gloss = .5});
    emblem(cv, k, x, 57, 6, darken(metals[k], .5));
  }
  brass(cv, roundRect({44, 76, 12, 8}, 2), 1);
}

namespace {

struct ItemArt {
  int icon, big;
  std::function<void(Canvas&)> paint;
};

}  // namespace

std::vector<Picture> itemPictures() {
  std::vector<Picture> v;
  const ItemArt items[] = {
      {kIconGreenBox, kBigGreenBox, greenBox},
      {kIconSocket, kBigSocket, socketPlug},
      {kIconBlueKey, kBigBlueKey, [](Canvas& cv) { key(cv, kBlueEnamel, kDiscEmblem); }},
      {kIconGoldCoin, kBigGoldCoin, [](Canvas& cv) { coin(cv, kGoldMetal, kStarEmblem); }},
      {kIconSilverCoin, kBigSilverCoin, [](Canvas& cv) { coin(cv, kSilverMetal, kCrescentEmblem); }},
      {kIconCopperCoin, kBigCopperCoin, [](Canvas& cv) { coin(cv, kCopperMetal, kRingEmblem); }},
      {kIconUpTriangle, kBigUpTriangle, [](Canvas& cv) { triangle(cv, 0); }},
      {kIconDownTriangle, kBigDownTriangle, [](Canvas& cv) { triangle(cv, 1); }},
      {kIconLeftTriangle, kBigLeftTriangle, [](Canvas& cv) { triangle(cv, 2); }},
      {kIconRightTriangle, kBigRightTriangle, [](Canvas& cv) { triangle(cv, 3); }},
      {kIconGreenBattery, kBigGreenBattery, [](Canvas& cv) { battery(cv, Color::hex(0x3c9a4a)); }},
      {kIconBlueBattery, kBigBlueBattery, [](Canvas& cv) { battery(cv, Color::hex(0x3a5ab0)); }},
      {kIconSpanner, kBigSpanner, spanner},
      {kIconCdPlayer, kBigCdPlayer, cdPlayer},
      {kIconCopperBox, kBigCopperBox, [](Canvas& cv) { casket(cv, kCopperMetal, Latch::Nut); }},
      {kIconCopperKey, kBigCopperKey, [](Canvas& cv) { key(cv, kCopperMetal, kRingEmblem); }},
      {kIconGoldBox, kBigGoldBox, [](Canvas& cv) { casket(cv, kGoldMetal, Latch::Catch); }},
      {kIconGoldKey, kBigGoldKey, [](Canvas& cv) { key(cv, kGoldMetal, kStarEmblem); }},
      {kIconSilverKey, kBigSilverKey, [](Canvas& cv) { key(cv, kSilverMetal, kCrescentEmblem); }},
  };
  // The triangles and the coins are drawn unscaled where they sit in their boxes, so they fill the box's hollows and
  // slots: a triangle 108 units high, a coin 96 across, both centred in the 180-unit picture.
  auto bigBox = [](int big) {
    if (big >= kBigUpTriangle && big <= kBigRightTriangle) return Rect{36, 36, 108, 108};
    if (big >= kBigGoldCoin && big <= kBigCopperCoin) return Rect{42, 42, 96, 96};
    if (big == kBigGreenBox) return Rect{40, 40, 140, 140};  // lies in the cabinet over its take spot
    return Rect{18, 22, 144, 144};
  };
  for (const ItemArt& it : items) {
    v.push_back(sprite(
        kPictures, it.icon, kIconSize.x, kIconSize.y,
        [p = it.paint](Canvas& cv) {
          cv.fit({1, 1, 28, 28}, 100, 100, [&] { p(cv); });
        },
        kSpriteLight));
    v.push_back(item(
        kPictures, it.big, [p = it.paint, box = bigBox(it.big)](Canvas& cv) { cv.fit(box, 100, 100, [&] { p(cv); }); },
        kSpriteLight));
  }
  // As they lie on the walls, drawn by the game at their lying scale.
  struct Lying {
    int id;
    room::Point size;
    std::function<void(Canvas&)> paint;
    bool flat = false;  // lies flat on the boards: drawn foreshortened
  };
  // A cell as it lies where it was dropped: level on its side, smaller than its box, on a shadow of its own.
  auto lyingCell = [](Color band) {
    return [band](Canvas& cv) {
      contactShadow(cv, 52, 66, 26, 3.5);
      cv.at(50, 56, 20, .62, [&] { cv.at(-50, -50, 0, 1, [&] { battery(cv, band); }); });
    };
  };
  // What lies on the boards: seated on a shadow thrown away from the lamp, and dulled by the room's shade so that it
  // reads as a thing lying there, not as its icon.
  auto onBoards = [](std::function<void(Canvas&)> paint) {
    return [paint](Canvas& cv) {
      castShadow(cv, -4, 3, 3, .55, [&] { paint(cv); });
      silhouette(cv, Color::hex(0x7a6450, .38), [&] { paint(cv); });
    };
  };
  const Lying lying[] = {
      {kUpTriangleOnFloor, kUpTriangleSize, onBoards([](Canvas& cv) { triangle(cv, 0); }), true},
      {kCopperBoxOnSofa, kCopperBoxSize, [](Canvas& cv) { casket(cv, kCopperMetal, Latch::Nut, true); }},
      {kDownTriangleOnFloor, kDownTriangleSize, onBoards([](Canvas& cv) { triangle(cv, 1); }), true},
      {kGoldBoxOnTable, kGoldBoxSize, [](Canvas& cv) { casket(cv, kGoldMetal, Latch::Catch, false); }},
      {kGreenBatteryOnDesk, kGreenBatterySize, lyingCell(Color::hex(0x3c9a4a))},
      {kBlueBatteryOnBed, kBlueBatterySize, lyingCell(Color::hex(0x3a5ab0))},
      {kSpannerOnFloor, kSpannerSize, onBoards(spanner), true},
      {kCdPlayerOnTray, kCdPlayerSize, cdPlayer, true},
  };
  for (const Lying& l : lying) {
    v.push_back(sprite(
        kPictures, l.id, l.size.x, l.size.y,
        [l](Canvas& cv) {
          // Laid where it lies: the design squashed to the picture's height when it lies flat, set down on a soft
          // contact shadow with a darker core where it touches, and the lamp's light caught along its upper edge.
          const double side = l.flat ? l.size.x : std::max(l.size.x, l.size.y);
          const double sy = l.flat ? std::min(1.0, l.size.y / side * 1.15) : 1;
          // The shadow's blur stays inside the picture, so that no edge of it shows on the wall.
          const double ry = std::max(1.6, l.size.y * .1), rx = (l.size.x / 2 - 6.5) / 1.15;
          const double foot = std::min(l.size.y - ry * 1.5 - 3.5, (l.size.y + side * sy) / 2 - side * sy * .08);
          contactShadow(cv, l.size.x / 2 - 1, foot, rx, ry);
          contactShadow(cv, l.size.x / 2 - 1, foot, rx * .7, ry * .5);
          cv.place((l.size.x - side) / 2, (l.size.y - side * sy) / 2, side / 100, side * sy / 100, [&] { l.paint(cv); });
        },
        kSpriteLight));
  }
  // The coins as they lie on the cabinets' velvet.
  const struct {
    int id;
    Color metal;
    int mark;
  } stage[] = {{kStageGoldCoin, kGoldMetal, kStarEmblem},
               {kStageSilverCoin, kSilverMetal, kCrescentEmblem},
               {kStageCopperCoin, kCopperMetal, kRingEmblem}};
  for (const auto& c : stage) {
    v.push_back(sprite(
        kPictures, c.id, kStageCoinSize.x, kStageCoinSize.y,
        [c](Canvas& cv) {
          cv.fit({10, 4, 54, 54}, 100, 100, [&] { coin(cv, c.metal, c.mark); });
        },
        kSpriteLight));
  }
  v.push_back(sprite(
      kPictures, kCdSwitchOn, kSwitchOnSize.x, kSwitchOnSize.y,
      [](Canvas& cv) {
        // The eject button lit, over the dark one of the player's picture.
        shade(cv, ellipse(12, 12, 10), Color::hex(0x58d86a), {.bevel = 1, .gloss = .6});
        glow(cv, ellipse(12, 12, 10));
        cv.fill(polygon({{12, 5}, {17.5, 11.5}, {6.5, 11.5}}), palette::kCream);
        cv.fill(roundRect({6.5, 13.5, 11, 2.5}, .5), palette::kCream);
      },
      kSpriteLight));
  return v;
}

}  // namespace art::room03
