// Room 1's carried things: their big pictures, icons and the pictures of them where they lie, the cards and the
// circle lock's needles.
#include <cmath>
#include <functional>
#include <string>

#include "kit/light.h"
#include "kit/materials.h"
#include "kit/shading.h"
#include "kit/shadow.h"
#include "kit/text.h"
#include "props/ui.h"
#include "rooms/room01/room01.h"

namespace art::room01 {

using namespace level01;

Shape pieceOutline(int piece, double cx, double cy, double size) {
  const double r = size / 2;
  switch (piece) {
    case 0:
      return ellipse(cx, cy, r);
    case 1:
      return polygon({{cx, cy - r}, {cx + r, cy + r * .8}, {cx - r, cy + r * .8}});
    default:
      return roundRect({cx - r * .86, cy - r * .86, r * 1.72, r * 1.72}, 3);
  }
}

void sealRing(Canvas& cv, double cx, double cy, double r, double width) {
  cv.stroke(ellipse(cx, cy, r), kVermilion, width);
}

void box(Canvas& cv) {
  // A cedar box seen from above and a little in front, the three hollows cut in its lid.
  castShadow(cv, 3, 5, 6, .45, [&] {
    wood(cv, roundRect({8, 62, 84, 22}, 3), {8, 62, 84, 22}, darken(Color::hex(0x7a4a2e), .15), Grain::Across, 1.5);
    wood(cv, roundRect({8, 14, 84, 52}, 4), {8, 14, 84, 52}, Color::hex(0x7a4a2e), Grain::Across, 2);
  });
  for (int p = 0; p < 3; ++p) {
    const double cx[3] = {50, 32, 68}, cy[3] = {28, 50, 50};
    cv.fill(pieceOutline(p, cx[p], cy[p], 18), Color::hex(0x4a2a1c));
    cv.stroke(pieceOutline(p, cx[p], cy[p], 18), palette::kBrass.alpha(.8), 1);
  }
  metal(cv, roundRect({44, 66, 12, 8}, 2), palette::kBrass, .8);
}

void jadePiece(Canvas& cv, int piece) {
  castShadow(cv, 2, 3, 4, .4, [&] { shade(cv, pieceOutline(piece, 50, 50, 80), kJade, {.bevel = 3, .gloss = .6}); });
  cv.stroke(pieceOutline(piece, 50, 50, 60), lighten(kJade, .3).alpha(.6), 2);
  if (piece == 0) shade(cv, ellipse(50, 50, 12), darken(kJade, .3), {.bevel = -2});
}

// A jade piece lying where it was found: a tile with its thickness showing below its face, a shadow under it and a
// glint along its lit edge.
void jadeLying(Canvas& cv, int piece) {
  castShadow(cv, 3, 6, 6, .55, [&] {
    cv.at(0, 7, 0, 1, [&] { shade(cv, pieceOutline(piece, 50, 50, 80), darken(kJade, .4), {.bevel = 1}); });
  });
  jadePiece(cv, piece);
  cv.clip(pieceOutline(piece, 50, 50, 80), [&] {
    cv.fill(ellipse(36, 32, 10, 3.5), Color::hex(0xfff4dc).alpha(.4));
  });
}

constexpr Color kBandRed = Color::hex(0xc83a34);

void rubberBand(Canvas& cv, double width) {
  // A thin red elastic loop, pulled a little long where it was slipped off something, one side twisted over.
  // Where it lies small in a close-up it is drawn thicker so that it still reads as a loop.
  castShadow(cv, 1.5, 2.5, 3, .4, [&] {
    const Shape loop = svgPath("M10 50 C10 26 36 22 52 26 C70 30 90 28 90 50 C90 74 66 76 50 72 C34 68 10 76 10 50 Z");
    cv.stroke(loop, darken(kBandRed, .35), width + 3);
    cv.stroke(loop, kBandRed, width);
  });
  // The twist where the loop crosses itself, and the sheen of rubber along its lit top.
  cv.stroke(svgPath("M84 40 Q92 50 84 62"), darken(kBandRed, .3), 2);
  cv.stroke(svgPath("M16 44 C20 30 38 27 52 29 C64 31 78 30 84 38"), lighten(kBandRed, .45).alpha(.8), std::min(2.0, width * .4));
}

void tweezer(Canvas& cv, bool bound) {
  // Two long flat steel blades joined at a rounded butt: they bow out along their length and come in again to
  // fine tips. Loose, the tips stand a little apart; bound, the blades are pressed together and the tips shut,
  // so that they grip like a small vice.
  const double bow = bound ? 44 : 35, inner = bound ? 47.5 : 40, tip = bound ? 48.8 : 43.5;
  auto blade = [&](double dir) {
    auto x = [&](double v) { return std::to_string(50 + dir * (v - 50)); };
    return svgPath("M" + x(45.5) + " 8 Q" + x(bow - 4) + " 52 " + x(tip - 1.2) + " 95 L" + x(tip + .8) + " 95.5 Q" +
                   x(inner) + " 52 " + x(49.5) + " 12 Z");
  };
  castShadow(cv, 2, 3, 3, .4, [&] {
    for (double dir : {-1.0, 1.0}) metal(cv, blade(dir), palette::kSteel, 1);
    // The butt where the blades are welded, rounded off.
    metal(cv, svgPath("M44 16 L44 9 C44 2 56 2 56 9 L56 16 Z"), darken(palette::kSteel, .06), 1);
  });
  // Each blade's middle, halfway down, between its outer and inner edge.
  const double mid = (.25 * 45.5 + .5 * (bow - 4) + .25 * (tip - 1.2) + .25 * (tip + .8) + .5 * inner + .25 * 49.5) / 2;
  for (double dir : {-1.0, 1.0}) {
    auto x = [&](double v) { return 50 + dir * (v - 50); };
    // The grip: fine ridges pressed across each blade where the fingers hold it.
    for (double y = 42; y <= 58; y += 3.4)
      cv.stroke(segment(x(mid - 1.8), y, x(mid + 1.8), y + .3), palette::kPlum.alpha(.5), .7);
    // The lamp's glint down the blade's outer edge.
    cv.stroke(svgPath("M" + std::to_string(x(46.2)) + " 12 Q" + std::to_string(x(bow - 2.4)) + " 52 " +
                      std::to_string(x(tip - .4)) + " 90"),
              Color::hex(0xffffff).alpha(.45), .8);
  }
}

void tweezerBinding(Canvas& cv) {
  // The band wound three times round both blades at their grip, holding them pressed together.
  for (int k = 0; k < 3; ++k) {
    const double y = 46 + k * 5;
    tube(cv, segment(39.5, y, 60.5, y + 1.5), kBandRed, 4);
  }
  cv.stroke(svgPath("M60.5 48 Q65 52 60.5 57"), darken(kBandRed, .3), 1.5);
}

namespace {

constexpr Color kClipWire = Color::hex(0xc8ccd4);

// The finished pick's working end, standing up from (0, bottom): a straight shaft that steps to the right and up
// again at its tip, the same step the low cabinet's keyway is cut to.
Shape pickPath(double bottom) {
  return svgPath("M0 " + std::to_string(bottom) + " L0 -30 L9 -37 L9 -46");
}

// Where the tweezer's tips pinched the wire: two small dents across it.
void gripMarks(Canvas& cv, double x, double y, double angle) {
  cv.at(x, y, angle, 1, [&] {
    for (double d : {-2.2, 2.2}) cv.stroke(segment(d, -3.4, d, 3.4), palette::kPlum.alpha(.75), 1.1);
  });
}

// The grip being wound round the wire's butt: `turns` turns of the wire about the shaft at (0, top) downwards.
void gripTurns(Canvas& cv, double top, int turns) {
  for (int k = 0; k < turns; ++k) tube(cv, ellipse(0, top + k * 3.4, 5.2, 1.8), darken(kClipWire, .1), 2.4);
}

}  // namespace

void paperClip(Canvas& cv, int bends) {
  // Each bend one step from a clip towards the pick, readable at icon size. 0: the clip as it comes. 1: its outer
  // leg swung wide open, the inner loop still in place. 2: pulled out into one straight wire, the first turns of a
  // grip wound round its butt, its top end still plain and straight. 3: the finished pick: the grip wound full and
  // the tip stepped, the one shape of the four that fits the low cabinet's keyway.
  if (bends == 0) {
    castShadow(cv, 2, 3, 3, .4, [&] {
      tube(cv, svgPath("M60 12 L60 80 C60 92 40 92 40 80 L40 24 C40 16 52 16 52 24 L52 58 L54.5 70"), kClipWire, 5);
    });
    // A kink in the inner leg's end, already sprung a little out of line, where a grip would pry it further.
    cv.stroke(svgPath("M52 58 Q55 64 53 70"), palette::kPlum.alpha(.55), 1.3);
    cv.stroke(svgPath("M54.6 59 Q57 64 55.6 68"), Color::hex(0xffffff).alpha(.6), .9);
    return;
  }
  if (bends == 1) {
    // The clip's inner loop as it was, its outer leg prised out to a wide angle round the bottom bend.
    castShadow(cv, 2, 3, 3, .4, [&] {
      tube(cv, svgPath("M86 18 L52 84 C47 93 36 90 36 80 L36 26 C36 17 48 17 48 26 L48 62"), kClipWire, 5.5);
    });
    cv.stroke(svgPath("M84.6 19.5 L51 84"), Color::hex(0xffffff).alpha(.5), 1.1);
    cv.stroke(segment(34.6, 78, 34.6, 28), Color::hex(0xffffff).alpha(.5), 1.1);
    gripMarks(cv, 54, 80, 28);
    return;
  }
  cv.at(50, 54, 0, 1, [&] {
    castShadow(cv, 2, 3, 3, .4, [&] {
      if (bends == 2) {
        // The wire drawn straight to a plain end, three turns of the grip started and the rest of the clip's
        // wire still running on straight below them.
        tube(cv, svgPath("M0 44 L0 -46"), kClipWire, 5.5);
        gripTurns(cv, 20, 3);
      } else {
        tube(cv, pickPath(44), kClipWire, 5.5);
        gripTurns(cv, 24, 6);
      }
    });
    // A glint along the shaft: drawn wire, clean and bright.
    cv.stroke(segment(-1.2, bends == 2 ? 16 : 18, -1.2, bends == 2 ? -44 : -28), Color::hex(0xffffff).alpha(.6), 1.2);
    if (bends == 2) {
      gripMarks(cv, 0, -20, 0);
      return;
    }
    cv.stroke(svgPath("M.4 -31 L8 -37 L8 -44"), Color::hex(0xffffff).alpha(.5), 1);
  });
}

void pickLock(Canvas& cv) {
  // A small lock of its own kind, 14 x 22 about the origin: a dark iron plate riveted at its corners, and in it a
  // round steel plug whose keyway is no keyhole for a key but a narrow slit cut to the pick's stepped tip.
  const Color plate = darken(palette::kIron, .05);
  metal(cv, roundRect({-7, -11, 14, 22}, 2.5), plate, 1);
  cv.stroke(roundRect({-5.8, -9.8, 11.6, 19.6}, 1.8), darken(plate, .4).alpha(.6), .5);
  for (double x : {-4.6, 4.6})
    for (double y : {-8.6, 8.6}) stud(cv, x, y, .8, palette::kSteel);
  // The plug in its collar, standing a little proud of the plate.
  castShadow(cv, .3, .6, .8, .5, [&] { metal(cv, ellipse(0, 0, 6.2), darken(palette::kSteel, .08), .8); });
  cv.stroke(ellipse(0, 0, 4.9), darken(palette::kSteel, .35).alpha(.8), .45);
  // The keyway: the pick's working end, the last of its shaft and the step, cut through the plug.
  cv.at(-1.53, 11.56, 0, .34, [&] {
    cv.stroke(pickPath(-22), lighten(palette::kSteel, .35).alpha(.8), 8.5);
    cv.stroke(pickPath(-22), kInk, 6);
  });
}

namespace {

// The stick about the box's middle, turned `angle` degrees: a round handle whose upper end is whittled down to a
// square tenon with a shoulder, cut to take a head.
constexpr Color kStickWood = Color::hex(0xb07a44);
constexpr Rect kTenon{28, -4, 16, 8};
void stickTurned(Canvas& cv, double angle) {
  castShadow(cv, 2, 4, 4, .4, [&] {
    cv.at(50, 50, angle, 1, [&] {
      wood(cv, roundRect({-44, -6, 74, 12}, 5), {-44, -6, 74, 12}, kStickWood, Grain::Across, 1.5);
      wood(cv, roundRect(kTenon, 1), kTenon, lighten(kStickWood, .12), Grain::Across, 1);
    });
  });
  cv.at(50, 50, angle, 1, [&] {
    cv.stroke(ellipse(-40, 0, 2, 5), palette::kPlum.alpha(.4), 1);
    // The shoulder's cut and the tenon's pale end grain.
    cv.stroke(segment(kTenon.x, -5.5, kTenon.x, 5.5), darken(kStickWood, .4), 1.2);
    cv.fill(roundRect({kTenon.right() - 2.5, kTenon.y + .5, 2.5, kTenon.h - 1}, .8), Color::hex(0xe8c890));
  });
}

}  // namespace

void stick(Canvas& cv) {
  stickTurned(cv, -40);
}

void redKey(Canvas& cv) {
  castShadow(cv, 2, 3, 4, .4, [&] {
    shade(cv, ellipse(30, 50, 18), kVermilion, {.bevel = 2, .gloss = .4});
    shade(cv, roundRect({44, 46, 48, 8}, 2), kVermilion, {.bevel = 1.5});
    shade(cv, roundRect({72, 54, 6, 12}, 1), kVermilion, {.bevel = 1});
    shade(cv, roundRect({84, 54, 6, 16}, 1), kVermilion, {.bevel = 1});
  });
  shade(cv, ellipse(30, 50, 7), darken(kVermilion, .4), {.bevel = -1.5});
}

namespace {

// The head's square socket, the tenon's own size, seen on the block's front face about (x, y).
void socket(Canvas& cv, double x, double y) {
  const Rect hole{x - kTenon.h / 2 - .5, y - kTenon.h / 2 - .5, kTenon.h + 1, kTenon.h + 1};
  cv.fill(roundRect(hole, .8), Color::hex(0x2c2230));
  innerShadow(cv, roundRect(hole, .8), 1.5, 2, .7);
  cv.stroke(segment(hole.x + .6, hole.bottom() + .4, hole.right() + .4, hole.bottom() + .4), lighten(palette::kIron, .5),
            .8);
}

}  // namespace

void ironBriquette(Canvas& cv) {
  // A heavy iron block with a square socket through it, cut for a handle's tenon.
  castShadow(cv, 3, 5, 6, .45, [&] {
    metal(cv, polygon({{12, 36}, {80, 36}, {90, 46}, {90, 70}, {22, 70}, {12, 60}}), palette::kIron, 2);
    metal(cv, polygon({{12, 36}, {80, 36}, {90, 46}, {22, 46}}), lighten(palette::kIron, .2), 1);
  });
  socket(cv, 54, 58);
}

void ironWire(Canvas& cv) {
  // A lock pick of stiff dark iron wire, laid aslant: a finger loop bent round at its butt and wound shut at its
  // neck, a straight shank, and a short hook turned up at the tip to lift an old lock's lever.
  const Color iron = Color::hex(0x66626c);
  cv.at(52, 52, -28, 1, [&] {
    castShadow(cv, 2, 3, 3, .4, [&] {
      tube(cv, ellipse(-31, 0, 12, 10), iron, 5.8);
      tube(cv, svgPath("M-19 0 L31 0 Q38 0 38.5 -6 L38 -13"), iron, 6);
      for (int k = 0; k < 3; ++k) tube(cv, ellipse(-16 + k * 3, 0, 1.6, 4.4), darken(iron, .2), 2.4);
    });
    // Glints of the lamp on the shank, the hook's bend and the loop's top: worked iron, dull but hard.
    cv.stroke(segment(-6, -1.5, 29, -1.5), lighten(iron, .6).alpha(.7), 1.1);
    cv.stroke(svgPath("M34 -1.6 Q37 -2.2 37.2 -6.4"), lighten(iron, .6).alpha(.6), .9);
    cv.stroke(svgPath("M-39 -5 Q-33 -11 -25 -8"), lighten(iron, .5).alpha(.55), 1);
  });
}

void hammer(Canvas& cv) {
  // The block driven onto the stick's tenon, across the handle, the tenon's end grain showing through its socket.
  constexpr double kAngle = -40;
  cv.at(-4, 8, 0, 1, [&] { stick(cv); });
  cv.at(46, 58, kAngle, 1, [&] {
    castShadow(cv, 3, 4, 5, .45, [&] {
      metal(cv, roundRect({kTenon.x - 2, -26, 16, 52}, 3), palette::kIron, 2);
      metal(cv, roundRect({kTenon.x - 2, -26, 6, 52}, 3), lighten(palette::kIron, .2), 1);
    });
    const Rect end{kTenon.x + 14, kTenon.y, 3, kTenon.h};
    cv.fill(roundRect(end, .8), Color::hex(0xe8c890));
    cv.stroke(roundRect(end, .8), darken(kStickWood, .4), .7);
  });
}

void needle(Canvas& cv, int way, double length) {
  cv.at(0, 0, 90.0 * way, 1, [&] {
    castShadow(cv, 1, 2, 2, .4, [&] {
      shade(cv, polygon({{-4, 2}, {0, -length}, {4, 2}}), kInk, {.bevel = .8});
      shade(cv, polygon({{-5, -length + 11}, {0, -length - 1}, {5, -length + 11}}), kVermilion, {.bevel = .8});
      shade(cv, ellipse(0, 0, 4), palette::kBrass, {.bevel = 1, .gloss = .5});
    });
  });
}

namespace {

// A card of paper with three seal circles in a row; `numeral` stands in circle `place`, the others are empty.
void numeralCard(Canvas& cv, int place, int numeral) {
  const room::Point s = kCardSize;
  castShadow(cv, 1, 2, 2, .35, [&] { paper(cv, roundRect({1, 1, s.x - 2, s.y - 2}, 1.5), kPaperWhite); });
  for (int k = 0; k < 3; ++k) {
    const double cx = 14 + k * 22.0, cy = s.y / 2;
    sealRing(cv, cx, cy, 10, 1.6);
    if (k == place)
      cv.fill(textShape(std::to_string(numeral), cx, cy - 8.5, 17, fonts::kStorybook, Align::Center), kInk);
  }
}

// The rule card: each numeral over a small dial whose needle points the way that numeral turns the lock.
void ruleCard(Canvas& cv) {
  const room::Point s = kRuleCardSize;
  castShadow(cv, 1, 2, 2, .35, [&] { paper(cv, roundRect({1, 1, s.x - 2, s.y - 2}, 1.5), kPaperWhite); });
  for (int k = 0; k < 3; ++k) {
    const double cx = 14 + k * 28.0;
    cv.fill(textShape(std::to_string(kCardNumeral[k]), cx, 3, 13, fonts::kStorybook, Align::Center), kInk);
    cv.fill(segment(cx - 6, 18, cx + 6, 18), kInk);
    cv.stroke(segment(cx - 6, 18, cx + 6, 18), kInk, .8);
    shade(cv, ellipse(cx, 29, 10.8), Color::hex(0xfff8e8), {.bevel = .4});
    sealRing(cv, cx, 29, 9.8, 1.2);
    // The lock's needle drawn bold at the card's size: an ink shaft, a vermilion head, a brass hub.
    cv.at(cx, 29, 90.0 * kRulePoints[k], 1, [&] {
      shade(cv, polygon({{-1.6, 1.2}, {0, -8}, {1.6, 1.2}}), kInk, {.bevel = .3});
      shade(cv, polygon({{-3, -4.6}, {0, -9.6}, {3, -4.6}}), kVermilion, {.bevel = .3});
      shade(cv, ellipse(0, 0, 1.9), palette::kBrass, {.bevel = .4, .gloss = .5});
    });
  }
}

}  // namespace

std::vector<Picture> itemPictures() {
  std::vector<Picture> v;
  const std::function<void(Canvas&)> paint[12] = {
      box,
      [](Canvas& cv) { jadePiece(cv, 0); },
      [](Canvas& cv) { jadePiece(cv, 1); },
      [](Canvas& cv) { jadePiece(cv, 2); },
      [](Canvas& cv) { rubberBand(cv, 3); },
      [](Canvas& cv) { tweezer(cv, false); },
      [](Canvas& cv) { paperClip(cv, 0); },
      stick,
      redKey,
      ironBriquette,
      ironWire,
      hammer,
  };
  const Rect kBigBox100{18, 22, 144, 144};
  for (int k = 0; k < 12; ++k) {
    v.push_back(sprite(
        kPictures, kIconBox + k, 30, 30,
        [p = paint[k]](Canvas& cv) {
          cv.fit({1, 1, 28, 28}, 100, 100, [&] { p(cv); });
        },
        kSpriteLight));
    // The pieces lie in the box's hollows at their own size, centred in their canvas.
    const bool piece = k >= 1 && k <= 3;
    const Rect at = piece ? Rect{90 - kPieceInBox / 2, 90 - kPieceInBox / 2, kPieceInBox, kPieceInBox} : kBigBox100;
    v.push_back(sprite(
        kPictures, kBigBox + k, 180, 180, [p = paint[k], at](Canvas& cv) { cv.fit(at, 100, 100, [&] { p(cv); }); },
        kSpriteLight));
  }
  v.push_back(sprite(
      kPictures, kBigTweezerFixed, 180, 180,
      [kBigBox100](Canvas& cv) {
        // Laid over the loose tweezer's picture: the frame's cream card again under it hides the splayed arms.
        cv.clip(roundRect({3, 1, 174, 178}), [&] { creamPanel(cv, {3, -2, 174, 184}, 8); });
        cv.fit(kBigBox100, 100, 100, [&] {
          tweezer(cv, true);
          tweezerBinding(cv);
        });
      },
      kSpriteLight));
  for (int b = 1; b <= 3; ++b)
    v.push_back(sprite(
        kPictures, kBigPaperClip + (kBigPaperClip1 - kBigPaperClip) + b - 1, 180, 180,
        [b, kBigBox100](Canvas& cv) { cv.fit(kBigBox100, 100, 100, [&] { paperClip(cv, b); }); }, kSpriteLight));
  // The icons an item changes into.
  v.push_back(sprite(
      kTweezerFixedIcon, 30, 30,
      [](Canvas& cv) {
        cv.fit({1, 1, 28, 28}, 100, 100, [&] {
          tweezer(cv, true);
          tweezerBinding(cv);
        });
      },
      kSpriteLight));
  for (int b = 1; b <= 3; ++b)
    v.push_back(sprite(
        kBentClipIcons[b - 1], 30, 30,
        [b](Canvas& cv) {
          cv.fit({1, 1, 28, 28}, 100, 100, [&] { paperClip(cv, b); });
        },
        kSpriteLight));
  // The things where they lie in their close-ups, at their drawn sizes.
  // A long thing fills its picture's width (its box's empty top and bottom fall outside), the others fit whole.
  // A thing lying flat casts only its own shadow, with no pool at its foot.
  auto lying = [&](int id, room::Point size, std::function<void(Canvas&)> p, bool long_ = false, bool flat = false) {
    v.push_back(sprite(
        kPictures, id, size.x, size.y,
        [size, p, long_, flat](Canvas& cv) {
          if (!flat) contactShadow(cv, size.x / 2, size.y - 5, size.x * .36, 1.8);
          const double side = long_ ? std::max(size.x, size.y) : std::min(size.x, size.y);
          cv.fit({(size.x - side) / 2, (size.y - side) / 2, side, side}, 100, 100, [&] { p(cv); });
        },
        kSpriteLight));
  };
  lying(kBoxInCloseup, kBoxSize, box);
  lying(kIronBriquetteInCloseup, kIronBriquetteSize, ironBriquette, true);
  lying(kIronWireInCloseup, kIronWireSize, ironWire);
  lying(kPiece1InCloseup, kPieceSize, [](Canvas& cv) { jadeLying(cv, 0); });
  lying(kPiece2InCloseup, kPieceSize, [](Canvas& cv) { jadeLying(cv, 1); });
  lying(kPiece3InCloseup, kPieceSize, [](Canvas& cv) { jadeLying(cv, 2); });
  lying(kPaperClipInBox, kClipSize, paint[6], false, true);
  lying(kKeyInLock, kKeySize, redKey);
  lying(kRubberBandInCloseup, kBandSize, [](Canvas& cv) {
    rubberBand(cv, 10);
    // The lamp catching the rubber: bright glints on the loop, so the little thing shows where it lies.
    for (const Point p : {Point{30, 27}, Point{72, 30}})
      cv.fill(ellipse(p.x, p.y, 6, 2.4), Color::hex(0xfff0d8).alpha(.85));
  });
  lying(kStickInCloseup, kStickSize, [](Canvas& cv) { stickTurned(cv, -14); }, true);
  lying(kTweezerInCloseup, kTweezerSize, [](Canvas& cv) { tweezer(cv, false); }, true);
  // The cards.
  const int cards[3] = {kCard3xx, kCardX1x, kCardXx6};
  for (int k = 0; k < 3; ++k)
    v.push_back(sprite(
        kPictures, cards[k], kCardSize.x, kCardSize.y, [k](Canvas& cv) { numeralCard(cv, k, kCardNumeral[k]); },
        kSpriteLight));
  v.push_back(sprite(kPictures, kCardRule, kRuleCardSize.x, kRuleCardSize.y, ruleCard, kSpriteLight));
  // The needles: the three dials load the same four files, each into ids of its own.
  for (int way = 0; way < 4; ++way)
    v.push_back(sprite(
        kPictures, kNeedle + kNeedleOrder[way], kNeedleSize[way].x, kNeedleSize[way].y,
        [way](Canvas& cv) {
          cv.at(kNeedleHub[way].x, kNeedleHub[way].y, 0, 1, [&] { needle(cv, way, kNeedleLength - 4); });
        },
        kSpriteLight));
  return v;
}

}  // namespace art::room01
