// The room's carried things and the sprites of its locks: the two sign boards and their joined icon, the bottle,
// the red paper dry and wet, the box and its key, the wheels' bezels and digits.
#include <cmath>
#include <string>

#include "kit/materials.h"
#include "kit/shadow.h"
#include "kit/text.h"
#include "props/items.h"
#include "rooms/room06/room06.h"

namespace art::room06 {

using namespace level06;
using namespace palette;

namespace {

// A board's outline in its 180 x 180 picture: kBoardWidth wide, centred; board 1 is sawn along its right edge and
// board 2 along its left, so that joined they meet at the seam.
constexpr double kBoardLeft = 90 - kBoardWidth / 2, kBoardTop = 6, kBoardBottom = 158;

double seamOf(int board) {
  return board == 1 ? kBoardLeft + kBoardWidth : kBoardLeft;
}

// The sign's digits are the wheels' code, top to bottom.
void signDigits(Canvas& cv, double seam) {
  for (int i = 0; i < kWheels.count; ++i)
    signDigit(cv, kWheels.code[i], {seam, kSignDigitTop + kSignDigitPitch * i + kSignDigitHeight / 2},
              kSignDigitHeight);
}

// The bottle of water: clear glass, a cork, clear blue water to the shoulder with beads of it on the glass, and a
// paper tag with a drop on it.
void bottle(Canvas& cv) {
  contactShadow(cv, 90, 173, 46, 4);
  castShadow(cv, 3, 4, 4, .4, [&] {
    Shape body = svgPath("M78 20 L102 20 L102 52 Q132 66 132 98 L132 160 Q132 174 118 174 L62 174 Q48 174 48 160 "
                         "L48 98 Q48 66 78 52Z");
    glass(cv, body, Color::hex(0xb8d8d4, .45), [&] {
      cv.fill(svgPath("M40 84 L140 84 L140 180 L40 180Z"),
              Paint::vertical({40, 84, 100, 96}, {{0, Color::hex(0x9ad4ec, .6)}, {1, Color::hex(0x3a8ab8, .75)}}));
      cv.stroke(svgPath("M48 84 Q90 90 132 84"), Color::hex(0xeefaff, .85), 2);
      for (Point p : {Point{70, 120}, Point{104, 140}, Point{88, 158}, Point{114, 110}})
        cv.fill(ellipse(p.x, p.y, 2.4, 1.6), Color::hex(0xeefaff, .6));
    });
    // Beads of water on the outside of the glass, each with its glint.
    for (Point p : {Point{62, 104}, Point{118, 126}, Point{110, 70}, Point{76, 146}}) {
      shade(cv, svgPath("M" + std::to_string(p.x) + " " + std::to_string(p.y - 4) + " q3 4 0 7 q-3 -3 0 -7Z"),
            Color::hex(0x8ac8e8, .8), {.bevel = .6, .gloss = .8});
    }
    cv.stroke(body, darken(Color::hex(0x3a6a78), .2), 2);
    cv.fill(roundRect({58, 70, 10, 90}, 5), Color::hex(0xffffff, .35));
    shade(cv, roundRect({80, 6, 20, 20}, 3), Color::hex(0xc8a070), {.bevel = 1});
    shade(cv, roundRect({74, 22, 32, 6}, 2), Color::hex(0x6a8a96), {.bevel = .8});
    // The tag on a string round the neck: a drop of water drawn on it.
    cv.stroke(svgPath("M102 30 Q116 36 120 44"), Color::hex(0x8a6a4a), 1);
    shade(cv, svgPath("M112 42 L136 40 L138 62 L114 64Z"), Color::hex(0xefe4c8), {.bevel = .5});
    shade(cv, svgPath("M125 44 Q132 53 129 57 Q125 61 121 57 Q118 53 125 44Z"), Color::hex(0x3a8ac8), {.bevel = .6});
  });
}

// The red paper: a thin red gel, translucent, a little creased. Four round marks lie in it like a watermark; dry they
// are a ghost too faint to show more than that something is there, but for the one a drop has fallen on. Wet, they
// come through as rings and the lantern then shows them whole.
Shape sheet() {
  return svgPath("M32 30 L150 24 L156 150 L38 158Z");
}

// The ghost of the four discs in the paper, `alpha` strong: rings only, nothing that shows how they are turned.
void watermark(Canvas& cv, Color c, double alpha) {
  for (int i = 0; i < 4; ++i) {
    const double x = 52 + 25.5 * i, y = 90 + i * .6;
    cv.stroke(ellipse(x, y, 10.5), c.alpha(alpha), 1.6);
    cv.stroke(ellipse(x, y, 7), c.alpha(alpha * .55), 1);
  }
}

void redPaper(Canvas& cv) {
  castShadow(cv, 2, 3, 3, .3, [&] {
    // Thin enough to see light through: the sheet a little clear, its folds the deeper red.
    cv.fill(sheet(), Color::hex(0xd84a36, .86));
    cv.clip(sheet(), [&] {
      cv.fill(roundRect({30, 20, 130, 140}), Paint::linear({30, 20}, {160, 160},
                                                          {{0, Color::hex(0xffd0b8, .32)}, {.5, Color::hex(0xffffff, 0)},
                                                           {1, kPlum.alpha(.15)}}));
      cv.stroke(svgPath("M30 122 Q90 116 158 121"), Color::hex(0x9a2a1e, .35), 2);
      cv.stroke(svgPath("M96 22 Q92 90 98 160"), Color::hex(0xffa090, .4), 2);
      watermark(cv, Color::hex(0xffd8c8), .16);
      // One drop has already fallen on it, over the last mark: there the sheet is wet through, darker and glossy,
      // and the mark's rings come up plain under it, as all four do when the sheet is soaked.
      const Shape spot = svgPath("M116 84 C120 76 134 75 140 81 C146 87 143 99 135 102 C126 106 114 101 113 93 C112 89 113 87 116 84Z");
      cv.fill(spot, Color::hex(0xa02c22, .85));
      cv.clip(spot, [&] { watermark(cv, Color::hex(0xffc8a8), .6); });
      cv.stroke(spot, Color::hex(0x7a1e16, .5), .8);
      cv.fill(ellipse(121, 83, 3.2, 1.8), Color::hex(0xffffff, .55));
    });
    cv.stroke(sheet(), Color::hex(0xa83424, .7), 1);
  });
}

// The same sheet wet through: darker, clinging, glossy; the four rings of the watermark come through plainly.
void wetPaper(Canvas& cv) {
  castShadow(cv, 2, 3, 3, .35, [&] {
    cv.fill(sheet(), Color::hex(0xa02c22));
    cv.clip(sheet(), [&] {
      cv.fill(roundRect({30, 20, 130, 140}), Paint::linear({30, 20}, {160, 160},
                                                          {{0, Color::hex(0xffffff, .28)}, {.4, Color::hex(0xffffff, 0)},
                                                           {1, kPlum.alpha(.25)}}));
      watermark(cv, Color::hex(0xffc8a8), .6);
      for (Point p : {Point{60, 50}, Point{120, 130}, Point{80, 136}, Point{136, 48}}) {
        cv.fill(ellipse(p.x, p.y, 7, 4), Color::hex(0xffffff, .25));
        cv.fill(ellipse(p.x - 2, p.y - 1, 2, 1.2), Color::hex(0xffffff, .6));
      }
    });
    cv.stroke(sheet(), Color::hex(0x6a1a14), 1.4);
  });
}

// The casket itself, its foot at y 174.
void boxBody(Canvas& cv) {
  contactShadow(cv, 90, 174, 70, 5);
  castShadow(cv, 3, 4, 4, .45, [&] {
    const Color oak = Color::hex(0x7a4a2a);
    wood(cv, roundRect({22, 84, 136, 90}, 6), {22, 84, 136, 90}, oak, Grain::Across, 2);
    wood(cv, polygon({{30, 52}, {150, 52}, {160, 84}, {20, 84}}), {20, 52, 140, 32}, lighten(oak, .18), Grain::Across,
         1.4);
    shade(cv, polygon({{36, 60}, {144, 60}, {150, 80}, {30, 80}}), darken(kBrass, .25), {.bevel = 1, .gloss = .4});
    // The lid's four discs stand proud of the band, the lock itself: red faces round a yellow boss, so that how they
    // are turned does not show. The front has no lock of its own.
    for (int i = 0; i < 4; ++i) {
      const double x = 50 + 27 * i;
      metal(cv, roundRect({x - 10, 64, 20, 10}, 3), darken(kBrass, .1), .8);
      shade(cv, ellipse(x, 64, 10, 5), kDiscRed, {.bevel = .8});
      shade(cv, ellipse(x, 63.6, 5.5, 2.6), kDiscYellow, {.bevel = .5});
      cv.stroke(ellipse(x, 64, 10, 5), darken(kBrass, .35), 1);
    }
    for (double x : {22.0, 150.0}) metal(cv, roundRect({x, 84, 8, 90}, 2), darken(kBrass, .3), .8);
  });
}

// The box: a small oak casket, its brass-banded lid showing the four discs' rims on top; its foot and shadow stand
// clear of the picture's lower edge.
void box(Canvas& cv) {
  cv.at(0, -8, 0, 1, [&] { boxBody(cv); });
}

// A board lying where it waits: the same green board, too small and too far for its lettering to read.
// It stands leaning on the wall behind it: a contact shadow where its foot meets what it stands on.
void smallBoard(Canvas& cv, double w, double h, double tilt, bool sawnRight) {
  contactShadow(cv, w / 2 + std::sin(tilt * 3.14159265 / 180) * h * .46, h * .96, w * .3, 1.8);
  castShadow(cv, 2.2, 1.2, 2.2, .5, [&] {
    cv.at(w / 2, h / 2, tilt, 1, [&] {
      const Rect b{-w * .22, -h * .46, w * .44, h * .92};
      wood(cv, roundRect(b, 1), b, kSignGreen, Grain::Along, .8);
      cv.stroke(roundRect(b.inset(2), .6), kGoldLeaf.alpha(.8), .6);
      const double seam = sawnRight ? b.right() : b.x;
      cv.fill(roundRect({seam - .8, b.y, 1.6, b.h}), Color::hex(0xd8b890));
      for (int i = 0; i < 4; ++i) cv.fill(roundRect({seam + (sawnRight ? -3 : 0), b.y + 3 + i * b.h / 4.3, 3, 3}),
                                          kGoldLeaf.alpha(.7));
    });
  });
}

// A wheel's bezel: a brass ring around the digit's window, notches above and below for the wheel's turn.
void bezel(Canvas& cv) {
  castShadow(cv, 1.5, 2, 2, .45, [&] {
    metal(cv, roundRect({2, 2, 56, 56}, 8), darken(kBrass, .1), 1.6);
    shade(cv, roundRect({8, 8, 44, 44}, 4), Color::hex(0x1a2a22), {.bevel = -1.2});
    for (double y : {4.6, 55.4}) cv.fill(polygon({{27, y}, {33, y}, {30, y + (y < 30 ? 2.6 : -2.6)}}),
                                         darken(kBrass, .5));
  });
}

}  // namespace

void signDigit(Canvas& cv, int digit, Point c, double h) {
  const std::string text = std::to_string(digit);
  const Rect probe = textBounds("8", 100, fonts::kStorybook);
  const double size = 100 * h / probe.h;
  Shape glyph = textShape(text, c.x, c.y - h / 2, size, fonts::kStorybook, Align::Center);
  cv.at(.8, 1.2, 0, 1, [&] { cv.fill(glyph, Color::hex(0x10201a, .7)); });
  shade(cv, glyph, kGoldLeaf, {.bevel = .7, .gloss = .5});
  cv.stroke(glyph, darken(kGoldLeaf, .55), .5);
}

void signBoard(Canvas& cv, int board) {
  const Rect b{kBoardLeft, kBoardTop, kBoardWidth, kBoardBottom - kBoardTop};
  const double seam = seamOf(board);
  // The board sawn square at the seam, rounded at its other corners.
  Shape outline = board == 1 ? svgPath("M" + std::to_string(b.right()) + " " + std::to_string(b.y) + " L" +
                                       std::to_string(b.x + 6) + " " + std::to_string(b.y) + " Q" +
                                       std::to_string(b.x) + " " + std::to_string(b.y) + " " + std::to_string(b.x) +
                                       " " + std::to_string(b.y + 6) + " L" + std::to_string(b.x) + " " +
                                       std::to_string(b.bottom() - 6) + " Q" + std::to_string(b.x) + " " +
                                       std::to_string(b.bottom()) + " " + std::to_string(b.x + 6) + " " +
                                       std::to_string(b.bottom()) + " L" + std::to_string(b.right()) + " " +
                                       std::to_string(b.bottom()) + "Z")
                             : svgPath("M" + std::to_string(b.x) + " " + std::to_string(b.y) + " L" +
                                       std::to_string(b.right() - 6) + " " + std::to_string(b.y) + " Q" +
                                       std::to_string(b.right()) + " " + std::to_string(b.y) + " " +
                                       std::to_string(b.right()) + " " + std::to_string(b.y + 6) + " L" +
                                       std::to_string(b.right()) + " " + std::to_string(b.bottom() - 6) + " Q" +
                                       std::to_string(b.right()) + " " + std::to_string(b.bottom()) + " " +
                                       std::to_string(b.right() - 6) + " " + std::to_string(b.bottom()) + " L" +
                                       std::to_string(b.x) + " " + std::to_string(b.bottom()) + "Z");
  castShadow(cv, 2, 3, 3, .4, [&] {
    wood(cv, outline, b, kSignGreen, Grain::Along, 1.6);
    cv.clip(outline, [&] {
      // The gilt line round the board's three whole sides and a scroll at its corners; nothing on the seam.
      const double in = 5;
      const double far = board == 1 ? b.x + in : b.right() - in;
      cv.stroke(svgPath("M" + std::to_string(seam) + " " + std::to_string(b.y + in) + " L" + std::to_string(far) +
                        " " + std::to_string(b.y + in) + " L" + std::to_string(far) + " " +
                        std::to_string(b.bottom() - in) + " L" + std::to_string(seam) + " " +
                        std::to_string(b.bottom() - in)),
                kGoldLeaf, 1.4);
      for (double y : {b.y + 12, b.bottom() - 12})
        cv.stroke(ellipse(far + (board == 1 ? 6 : -6), y, 3.2), kGoldLeaf.alpha(.9), 1);
      signDigits(cv, seam);
      // The saw's fresh cut: pale end grain along the seam.
      cv.fill(roundRect({seam - 1.2, b.y, 2.4, b.h}), Color::hex(0xcaa878));
    });
  });
}

std::vector<Picture> itemPictures() {
  const Finishing lit{.develop = {.vignette = 0, .grain = .5}};
  std::vector<Picture> pictures = {
      item(kPictures, kBigBoard1, [](Canvas& cv) { signBoard(cv, 1); }, lit),
      item(kPictures, kBigBoard2, [](Canvas& cv) { signBoard(cv, 2); }, lit),
      item(kJoinedBoardsIcon,
           [](Canvas& cv) {
             const double half = (kJoinedBoard2At.x - kJoinedBoard1At.x) / 2;
             cv.at(-half, 0, 0, 1, [&] { signBoard(cv, 1); });
             cv.at(half, 0, 0, 1, [&] { signBoard(cv, 2); });
           },
           lit),
      item(kPictures, kBigBottle, bottle, lit),
      item(kPictures, kBigRedPaper, redPaper, lit),
      item(kPictures, kBigWetPaper, wetPaper, lit),
      item(kPictures, kBigBox, box, lit),
      item(kPictures, kBigKey, [](Canvas& cv) { key(cv, {14, 14, 152, 152}, KeyStyle::Iron); }, lit),
      sprite(kPictures, kBoard1Lying, 30, 64, [](Canvas& cv) { smallBoard(cv, 30, 64, 4, true); },
             overlayLight(kCellarTheme.ambient, {10, 10})),
      sprite(kPictures, kBoard2Lying, 44, 44, [](Canvas& cv) { smallBoard(cv, 44, 44, -8, false); },
             overlayLight(kCellarTheme.ambient, {20, 10})),
      sprite(kPictures, kWheelFrame, 60, 60, [](Canvas& cv) { bezel(cv); }, lit),
  };
  // A wheel's drum: the board's green, its digit in the board's gilt lettering, rounded top and bottom.
  for (int d = 0; d < 10; ++d)
    pictures.push_back(sprite(kPictures, kWheelDigit + d, 40, 40,
                              [d](Canvas& cv) {
                                shade(cv, roundRect({0, 0, 40, 40}, 3), kSignGreen, {.bevel = 1});
                                cv.fill(roundRect({0, 0, 40, 40}, 3),
                                        Paint::vertical({0, 0, 40, 40}, {{0, kPlum.alpha(.45)},
                                                                         {.25, kPlum.alpha(0)},
                                                                         {.75, kPlum.alpha(0)},
                                                                         {1, kPlum.alpha(.45)}}));
                                signDigit(cv, d, {20, 20}, 28);
                              },
                              lit));
  return pictures;
}

}  // namespace art::room06
