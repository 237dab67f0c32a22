// The room's carried things: the awl, the bottle with the key sealed in it, the key, the torn paper's two halves and
// the joined paper, the shovel's shaft and blade and the joined shovel. Each is designed in the 180 x 180 box of a big
// picture; the halves are drawn where the joined thing has them, so that they meet.
#include <cmath>

#include "kit/materials.h"
#include "kit/shadow.h"
#include "rooms/room13/room13.h"

namespace art::room13 {

using namespace level13;
using namespace palette;

namespace {

constexpr Color kInk = Color::hex(0x3a3050);
constexpr Color kHandle = Color::hex(0xa8764a);
constexpr Color kSteelBlade = Color::hex(0x8c949c);
// The torn sheet's paper, brighter than the room's cream so that it shows where it lies small.
constexpr Color kSheetWhite = Color::hex(0xfaf2dc);

// The paper's tear runs down the middle of the joined sheet at x 90 of the joined picture. Neither half reaches past
// it, so that drawn side by side they meet there: each edge is ragged in teeth that touch the line and fall back
// from it by turns, the left half's teeth opposite the right half's notches, and joined the tear shows as a narrow
// zigzag between them.
constexpr double kTearX = 90;
// The sheet runs nearly the picture's height, so that it shows where it lies small.
constexpr double kTop = 12, kBottom = 168;
constexpr double kLift = -6;  // the sheet raised in its pictures
std::string tearPath(bool left, double inset, bool down) {
  constexpr int kTeeth = 12;
  const double depths[kTeeth + 1] = {1.8, 3, 2.4, 3.4, 2.6, 3.2, 2.2, 3.4, 2.8, 3, 2.4, 3.2, 1.8};
  const double ys[kTeeth + 1] = {0, 12, 27, 38, 52, 65, 77, 91, 103, 117, 129, 143, 156};
  std::string d;
  for (int i = 0; i <= kTeeth; ++i) {
    const int k = down ? i : kTeeth - i;
    const bool tooth = (k % 2 == 0) == left;
    const double back = (tooth ? 0 : depths[k]) + inset;
    d += " L" + pt(kTearX + (left ? -back : back), kTop + ys[k]);
  }
  return d;
}

// The whole sheet in the joined picture's units (the left half x 23..90, the right half 90..157, y 12..168): the
// cupboard drawer's front sketched in ink, each knob drawn large in its own half with its hand as it opens the drawer.
constexpr double kDialY = 86, kDialR = 25;
constexpr Point kDials[2] = {{56.5, kDialY}, {123.5, kDialY}};

void sheetDrawing(Canvas& cv) {
  const Rect front{28, 50, 124, 72};
  cv.stroke(roundRect(front, 3), kInk.alpha(.6), 1.6);
  for (int i = 0; i < 2; ++i) {
    const Point c = kDials[i];
    cv.stroke(ellipse(c.x, c.y, kDialR), kInk, 2.4);
    dialHand(cv, c, kDialR * .9, kDrawerLock.code[i], kInk);
  }
  // The cupboard's niche above, sketched, and a few ruled notes below: no words.
  cv.stroke(roundRect({front.x + 8, 24, front.w - 16, 18}, 2), kInk.alpha(.4), 1);
  for (double y : {136.0, 146.0, 156.0}) cv.stroke(segment(front.x + 4, y, front.right() - 4, y), kInk.alpha(.2), .8);
}

// One half of the sheet: its outline with a dog-eared outer corner, the paper, the drawing clipped to it; nothing of
// it strays past its outline, so that the half is its outline's width. `left` is the half left of the tear; `dx`,
// `dy` move it from the joined picture into its own picture.
void paperHalf(Canvas& cv, bool left, double dx, double dy) {
  cv.at(dx, dy, 0, 1, [&] {
    const double outer = left ? 23 : 157, in = left ? 1 : -1, ear = 16;
    const std::string edge = "M" + pt(outer, kTop + ear) + " L" + pt(outer + in * ear, kTop) + tearPath(left, 0, true) +
                             " L" + pt(outer + in * 1.5, kBottom + 1) + " L" + pt(outer, kBottom - 50) + " Z";
    const Shape sheet = svgPath(edge);
    // A deep shadow and a dark rim, so that the sheet still reads as a torn paper where it lies a tenth as big: at that
    // size the rim is a line round the pale sheet and the shadow sets it off the tray it lies on. The shadow under
    // the foot stays on its own side of the tear.
    softShape(cv, ellipse(left ? 58 : 126, kBottom + 4, 32, 8), kPlum.alpha(.6), 5);
    castShadow(cv, 4, 6, 4, .8, [&] { paper(cv, sheet, kSheetWhite); });
    const Shape earFold = polygon({{outer, kTop + ear}, {outer + in * ear, kTop}, {outer + in * ear, kTop + ear}});
    cv.clip(sheet, [&] {
      // Old paper, yellowed only at its very edges, a faint tea stain on one corner.
      cv.stroke(sheet, Color::hex(0xd8b878).alpha(.35), 9);
      softShape(cv, ellipse(left ? 34 : 146, kBottom - 18, 14, 10), Color::hex(0xc09858).alpha(.22), 5);
      sheetDrawing(cv);
      // The rim inside the outline, the folded corner, its back a shade darker, and the torn edge's pale fibres.
      cv.stroke(sheet, Color::hex(0x4a3020), 5);
      shade(cv, earFold, darken(kSheetWhite, .2), {.bevel = .6});
      cv.stroke(earFold, Color::hex(0x4a3020), 2.5);
      cv.stroke(svgPath("M" + pt(kTearX - in * 3.2, kTop) + tearPath(left, 3.2, true)), Color::hex(0xfffaf0), 1.6);
    });
  });
}

void awl(Canvas& cv) {
  castShadow(cv, 3, 4, 5, .45, [&] {
    cv.at(90, 90, 45, 1, [&] {
      shade(cv, svgPath("M-14 -70 Q-16 -40 -10 -22 L10 -22 Q16 -40 14 -70 Q0 -78 -14 -70Z"), kHandle,
            {.bevel = 2.5, .gloss = .4});
      metal(cv, roundRect({-9, -24, 18, 8}, 2), kBrass, 1.2);
      metal(cv, svgPath("M-4 -16 L4 -16 L1.2 66 L0 74 L-1.2 66Z"), Color::hex(0xb4bcc4), 1.2);
    });
  });
}

void key(Canvas& cv) {
  castShadow(cv, 3, 4, 5, .45, [&] {
    cv.at(90, 90, -30, 1, [&] {
      const Color iron = Color::hex(0xb08a50);
      metal(cv, ellipse(-48, 0, 22), iron, 2);
      shade(cv, ellipse(-48, 0, 11), Color::hex(0x3a2a2a), {.bevel = -1.5});
      metal(cv, roundRect({-28, -5, 96, 10}, 3), iron, 1.5);
      metal(cv, svgPath("M46 5 L46 24 L54 24 L54 16 L60 16 L60 5Z"), iron, 1.2);
    });
  });
}

void bottle(Canvas& cv) {
  // Blown green glass: shoulders and heel rounded, a rolled lip at the neck.
  const Shape body = svgPath("M75 14 L105 14 L105 44 Q106 54 114 58 Q134 68 134 96 L134 150 Q134 166 118 166 L62 166 "
                             "Q46 166 46 150 L46 96 Q46 68 66 58 Q74 54 75 44Z");
  const Color tint = Color::hex(0x9ad0b0, .45);
  // Its shadow on the ground, thrown to the lower right, and the green light the glass gathers into it.
  softShape(cv, ellipse(104, 167, 56, 8), kPlum.alpha(.45), 6);
  softShape(cv, ellipse(112, 168, 26, 4), Color::hex(0x7ac0a0, .35), 4);
  contactShadow(cv, 90, 168, 44, 5);
  glass(cv, body, tint, [&] {
    cv.fill(roundRect({46, 130, 88, 36}), Color::hex(0x6aa890, .35));
    // The thick heel: a darker ring of glass round the punt.
    cv.stroke(ellipse(90, 162, 40, 6), Color::hex(0x4a8a70, .4), 3);
    // The glass turning away along the right side.
    cv.fill(roundRect({112, 40, 26, 130}), Paint::linear({112, 0}, {136, 0}, {{0, kPlum.alpha(0)}, {1, kPlum.alpha(.22)}}));
  });
  // The rolled lip at the mouth, just under the seal.
  shade(cv, roundRect({72, 27, 36, 6}, 3), Color::hex(0x9ad0b0, .6), {.bevel = .8});
  // Outlined as everything in the house is: a warm plum line, not a black one.
  cv.stroke(body, mix(kPlum, Color::hex(0x2a5a48), .4).alpha(.75), 1.8);
  shade(cv, roundRect({72, 4, 36, 16}, 3), Color::hex(0xb88a5a), {.bevel = 1.5});
  // A wax seal over the cork: the key cannot be shaken out.
  shade(cv, svgPath("M70 16 Q90 24 110 16 L110 24 Q104 30 98 26 Q90 32 82 26 Q76 30 70 24Z"), kStudRed, {.bevel = 1.2, .gloss = .5});
  // The window caught in the glass: a long soft streak down the left, a bright one on the shoulder, a glint and a
  // faint rim of light along the right edge.
  cv.stroke(svgPath("M56 76 Q52 104 56 150"), kHighlight.alpha(.5), 4.5);
  cv.stroke(svgPath("M58 74 Q55 104 58 146"), kHighlight.alpha(.6), 1.4);
  cv.stroke(svgPath("M66 66 Q72 60 80 58"), kHighlight.alpha(.75), 2.4);
  cv.fill(ellipse(82, 30, 2, 5), kHighlight.alpha(.5));
  cv.stroke(svgPath("M129 102 Q131 126 129 150"), kHighlight.alpha(.3), 1.4);
}

// The shaft lies along its own axis from the grip at `grip`; the blade's socket meets its foot.
constexpr double kAxisDegrees = 42.3;
// A short-handled dig shovel: the grip sits two thirds of the way up from the foot, so the joined tool stays inside
// the view's card.
constexpr Point kGrip{118, 55.2};

void shaft(Canvas& cv) {
  const double len = std::hypot(kShaftFoot.x - kGrip.x, kShaftFoot.y - kGrip.y);
  castShadow(cv, 3, 4, 5, .45, [&] {
    cv.at(kGrip.x, kGrip.y, kAxisDegrees, 1, [&] {
      wood(cv, roundRect({-5, 0, 10, len}, 4), {-5, 0, 10, len}, kHandle, Grain::Along, 1.5);
      wood(cv, roundRect({-18, -8, 36, 10}, 5), {-18, -8, 36, 10}, darken(kHandle, .1), Grain::Across, 1.5);
      metal(cv, roundRect({-6, len - 14, 12, 14}, 2), kIron, 1);
    });
  });
}

// The blade alone: a bare steel blade whose socket, a short flared iron cone, stands open and empty, its dark mouth
// and its nail hole waiting for a shaft. `empty` false: the shaft sits in it, as the joined shovel draws it.
void blade(Canvas& cv, bool empty) {
  castShadow(cv, 3, 4, 5, .45, [&] {
    cv.at(kBladeSocket.x, kBladeSocket.y, kAxisDegrees, 1, [&] {
      metal(cv, svgPath("M-8 1 L8 1 L11 22 L-11 22Z"), kIron, 1);
      metal(cv, svgPath("M-22 18 L22 18 Q26 50 20 70 Q10 86 0 90 Q-10 86 -20 70 Q-26 50 -22 18Z"), kSteelBlade, 2);
      cv.stroke(svgPath("M-16 24 Q-18 52 -10 76"), kHighlight.alpha(.5), 2);
      if (!empty) return;
      // The socket's open mouth seen end-on, hollow and dark inside its iron lip, and the nail hole that holds a shaft.
      shade(cv, ellipse(0, 1.5, 9.5, 4.5), lighten(kIron, .35), {.bevel = .6});
      shade(cv, ellipse(0, 1.8, 7, 3), Color::hex(0x120c0e), {.bevel = -.8});
      cv.fill(ellipse(0, 12, 1.8), Color::hex(0x120c0e));
    });
  });
}

}  // namespace

std::vector<Picture> itemPictures() {
  const double half = kPaperHalfWidth / 2;
  return {
      {fileOf(kPictures, kBigAwl), 360, 360, awl},
      {fileOf(kPictures, kBigBottle), 360, 360,
       [](Canvas& cv) {
         // The bottle a tenth smaller about the key it holds, for a margin under the card's frame at its cork.
         const Point held{kKeyInBottleAt.x - room::kPanelAt.x + 90 * kKeyInBottleScale,
                          kKeyInBottleAt.y - room::kPanelAt.y + 90 * kKeyInBottleScale};
         cv.at(held.x * .1, held.y * .1, 0, .9, [&] { bottle(cv); });
         // The key as the bottle's view draws it inside, so the bottle alone shows what it holds.
         cv.at(kKeyInBottleAt.x - room::kPanelAt.x, kKeyInBottleAt.y - room::kPanelAt.y, 0, kKeyInBottleScale,
               [&] { key(cv); });
       }},
      {fileOf(kPictures, kBigKey), 360, 360, key},
      // Each half centred in its picture: the left one from x 23, the right one from 90, and the right one 5 lower in
      // its picture, which the join draws 5 units higher. All three pictures lift the sheet by kLift, so that its
      // deep shadow stays inside them.
      {fileOf(kPictures, kBigPaper), 360, 360, [half](Canvas& cv) { paperHalf(cv, true, 90 - half - 23, kLift); }},
      {fileOf(kPictures, kBigPaper2), 360, 360,
       [half](Canvas& cv) { paperHalf(cv, false, 90 - half - kTearX, kPaperLeftAt.y - kPaperRightAt.y + kLift); }},
      {fileOf(kPictures, kBigShovel), 360, 360, shaft},
      {fileOf(kPictures, kBigShovel2), 360, 360, [](Canvas& cv) { blade(cv, true); }},
      {kJoinedPaperFile, 360, 360,
       [](Canvas& cv) {
         paperHalf(cv, true, 0, kLift);
         paperHalf(cv, false, 0, kLift);
       }},
      {kJoinedShovelFile, 360, 360,
       // The joined tool spans about 174 x 184 units from the grip to the blade's tip (centre 103, 79): brought to
       // fit well inside the view's card, centred.
       [](Canvas& cv) {
         cv.at(90 - .66 * 103, 90 - .66 * 79, 0, .66, [&] {
           blade(cv, false);
           cv.at(kShaftAt.x - kBladeAt.x, kShaftAt.y - kBladeAt.y, 0, 1, [&] { shaft(cv); });
         });
       }},
  };
}

}  // namespace art::room13
