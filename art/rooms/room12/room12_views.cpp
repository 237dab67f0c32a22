// The room's close-ups and carried things: the clock's face, the drawer shut and open, the box's lid and its open
// bed, the door, the four stone pieces, the book, the ball, the key and the scissors, and the drawer's digits.
#include <cmath>
#include <string>
#include <tuple>

#include "kit/light.h"
#include "kit/materials.h"
#include "kit/shadow.h"
#include "kit/text.h"
#include "kit/warp.h"
#include "props/items.h"
#include "props/lock.h"
#include "props/word_lock.h"
#include "rooms/room12/room12.h"
#include "screens/shared/shared_pictures.h"

namespace art::room12 {

using namespace level12;
using namespace palette;

namespace {

constexpr double kPi = 3.14159265358979;

Shape pieceShape(Piece p, Point c, double r) {
  switch (p) {
    case Piece::kUp:
      return polygon({{c.x, c.y - r}, {c.x + r * .95, c.y + r * .75}, {c.x - r * .95, c.y + r * .75}});
    case Piece::kDown:
      return roundRect({c.x - r * .78, c.y - r * .78, r * 1.56, r * 1.56}, r * .12);
    case Piece::kLeft:
      return ellipse(c.x, c.y, r * .88);
    case Piece::kRight:
      return star(c.x, c.y, r, r * .5, 5);
  }
  return ellipse(c.x, c.y, r);
}

Color pieceColor(Piece p) {
  constexpr Color colors[] = {Color::hex(0xc0603a), Color::hex(0x4f7fa8), Color::hex(0x5f9a58), Color::hex(0xd8a640)};
  return colors[static_cast<int>(p)];
}

// Each piece's pattern, so that shape and marking tell it without its colour.
void piecePattern(Canvas& cv, Piece p, Point c, double r) {
  const Color ink = darken(pieceColor(p), .45).alpha(.7);
  const double w = r * .07;
  switch (p) {
    case Piece::kUp:
      // An incised line following the edge: a border, not a count of anything.
      cv.stroke(pieceShape(p, {c.x, c.y + r * .08}, r * .6), ink, w);
      break;
    case Piece::kDown:
      // A little casement painted on the tile: a frame round four panes, the cottage's own windows.
      cv.stroke(roundRect({c.x - r * .5, c.y - r * .5, r, r}, r * .06), ink, w * 1.2);
      cv.stroke(segment(c.x, c.y - r * .5, c.x, c.y + r * .5), ink, w);
      cv.stroke(segment(c.x - r * .5, c.y, c.x + r * .5, c.y), ink, w);
      for (auto [dx, dy] : {std::pair{-1, -1}, std::pair{1, -1}, std::pair{-1, 1}, std::pair{1, 1}})
        cv.fill(ellipse(c.x + dx * r * .25 - r * .06, c.y + dy * r * .25 - r * .06, r * .08, r * .05),
                kHighlight.alpha(.45));
      break;
    case Piece::kLeft: {
      // An ammonite pressed in the stone: one spiral coiling in, ribbed across, a fossil and not a target.
      std::string d = "M" + std::to_string(c.x + r * .72) + " " + std::to_string(c.y);
      for (double a = .3; a < 4 * kPi; a += .3) {
        const double k = .72 * std::exp(-a * .14);
        d += " L" + std::to_string(c.x + std::cos(a) * r * k) + " " + std::to_string(c.y + std::sin(a) * r * k);
      }
      cv.stroke(svgPath(d), ink, w);
      for (double a = 0; a < 2 * kPi; a += .45) {
        const double k0 = .72 * std::exp(-(a + 2 * kPi) * .14), k1 = .72 * std::exp(-a * .14);
        cv.stroke(segment(c.x + std::cos(a) * r * k0, c.y + std::sin(a) * r * k0, c.x + std::cos(a) * r * k1 * .96,
                          c.y + std::sin(a) * r * k1 * .96),
                  ink.alpha(.4), w * .5);
      }
      break;
    }
    case Piece::kRight:
      cv.fill(ellipse(c.x, c.y, r * .16), ink);
      break;
  }
}

// The clock's hands, both from the face's very centre. The hour hand is a short broad spade, red like the afternoon
// ring it reads on, its point on the ring's own fine track; the minute hand is a long thin needle out
// to the minute track. Seen from afar neither thins below what the wall's scale still shows.
void hands(Canvas& cv, Point c, double r, double hourTurn, double minuteTurn, Color ink, Color hourInk) {
  auto at = [&](double turn, double k) {
    const double a = turn * 2 * kPi;
    return Point{c.x + std::sin(a) * r * k, c.y - std::cos(a) * r * k};
  };
  const double mw = std::max(r * .024, .9), hw = std::max(r * .09, 2.2);
  const Point mTip = at(minuteTurn, .93), mBase = at(minuteTurn, 0);
  castShadow(cv, r * .012, r * .02, r * .015, .3, [&] {
    tube(cv, segment(mBase.x, mBase.y, mTip.x, mTip.y), ink, mw);
    cv.fill(polygon({at(minuteTurn, .97), at(minuteTurn - .008, .86), at(minuteTurn + .008, .86)}), ink);
  });
  // The spade: broad from the centre, swelling to a leaf, its point on the afternoon ring's inner track.
  const double a = hourTurn * 2 * kPi;
  const Point u{std::sin(a), -std::cos(a)}, n{-u.y, u.x};
  auto p = [&](double along, double across) {
    return Point{c.x + u.x * r * along + n.x * across, c.y + u.y * r * along + n.y * across};
  };
  const Shape spade = polygon({p(-.04, -hw * .5), p(.22, -hw * .55), p(.32, -hw * 1.1), p(.47, 0), p(.32, hw * 1.1),
                               p(.22, hw * .55), p(-.04, hw * .5)});
  castShadow(cv, r * .012, r * .02, r * .015, .35,
             [&] { shade(cv, spade, hourInk, {.bevel = std::max(r * .008, .3)}); });
  shade(cv, ellipse(c.x, c.y, std::max(r * .06, 1.6)), kBrass, {.bevel = .6, .gloss = .6});
}

void closeupLight(Canvas& cv, Point subject) {
  ambient(cv, kCottageTheme.ambient);
  lightPool(cv, subject.x, subject.y, 240, 170, kWarmLight, .55);
  // The high sun from the window, falling steeply from the upper right.
  lightPatch(cv, polygon({{400, 0}, {480, 0}, {480, 320}, {360, 320}}), kSun, .25, 20);
}

// A view lit on its subject.
Finishing litOn(Point subject) {
  return {.light = [subject](Canvas& cv) { closeupLight(cv, subject); }, .develop = {.vignette = .4}};
}

// The chest's views: lit on the drawer, and by the oil lamp hanging over the bench to its left.
Finishing litOnChest(Point subject) {
  return {.light =
              [subject](Canvas& cv) {
                closeupLight(cv, subject);
                lightPool(cv, 60, 170, 130, 120, kLamplight, .4);
              },
          .develop = {.vignette = .4}};
}

// The items stand over their shadows in the item view's light.
const Finishing kItemLight{.light = [](Canvas& cv) { ambient(cv, Color::hex(0xf4ead8)); },
                           .develop = {.vignette = 0, .grain = .5}};
std::function<void(Canvas&)> shadowed(std::function<void(Canvas&)> paint) {
  return [paint](Canvas& cv) { castShadow(cv, 3, 5, 4, .4, [&] { paint(cv); }); };
}

// The little chest seen near: its top, its sides and plinth whole against the limewash, the locked top drawer
// filling its front; the tiles under it.
// The drawer's lock plate round the wheels' windows, in the close-up's units.
constexpr Rect kLockPlate{kDigitAt.x - 13, kDigitAt.y - 56, 4 * kDigitStep + 26, 70 + 76};

// Tall and narrow as it stands on the wall: its top board below the time plate, the carcass framing the one deep
// drawer and running on below the frame's foot, clear of the back button and of the corner badges.
constexpr Rect kChest{130, 84, 240, 262};
void chestNear(Canvas& cv) {
  const Theme& t = kCottageTheme;
  // The chest stands below the rail, between two posts, on the workshop's quarry tiles behind the sill beam.
  plasterGround(cv, 58, 58);
  const Rect post{434, 0, 24, 292};
  wood(cv, roundRect(post), post, t.panel, Grain::Along, 2);
  shadeBelow(cv, {post.right(), 0, 10, 292}, .2);
  warpInto(cv, {-40, 296}, {520, 296}, {760, 336}, {-280, 336}, 520, 60, [&] { quarryTiles(cv, 520, 60); });
  const Rect sill{-4, 284, 488, 14};
  wood(cv, roundRect(sill), sill, t.panel, Grain::Across, 1.6);
  shadeBelow(cv, {0, sill.bottom(), 480, 8}, .5);
  // The right end of the bench the box stood on reaches in from the left, the oil lamp over it lighting the plaster.
  Rng& rng = cv.rng();
  for (int i = 0; i < 10; ++i)  // the limewash's worn and patched coats, as on the walls
    softShape(cv, ellipse(rng.uniform(80, 440), rng.uniform(90, 280), rng.uniform(20, 50), rng.uniform(12, 26)),
              i % 2 ? kPlum.alpha(.06) : kCream.alpha(.14), 14);
  softShape(cv, roundRect({458, 0, 30, 292}), kPlum.alpha(.3), 10);  // the corner beyond the post
  contactShadow(cv, 70, 304, 70, 5);
  castShadow(cv, 3, 5, 6, .45, [&] {
    wood(cv, roundRect({66, 214, 11, 86}), {66, 214, 11, 86}, darken(t.timber, .4), Grain::Along, .8);
    wood(cv, roundRect({-10, 266, 86, 8}, 1), {-10, 266, 86, 8}, darken(t.timber, .3), Grain::Across, .8);
    wood(cv, roundRect({94, 212, 16, 92}, 1), {94, 212, 16, 92}, t.timber, Grain::Along, 1.2);
    wood(cv, roundRect({-10, 210, 126, 12}, 1), {-10, 210, 126, 12}, darken(t.timber, .12), Grain::Across, 1);
    const Shape top = polygon({{-10, 184}, {104, 184}, {120, 210}, {-10, 210}});  // seen a little from above
    wood(cv, top, {-10, 184, 130, 26}, lighten(t.timber, .15), Grain::Across, .8);
    cv.fill(top, Paint::vertical({0, 184, 1, 26}, {{0, kPlum.alpha(.3)}, {.6, kPlum.alpha(0)}}));
  });
  shadeBelow(cv, {-10, 222, 124, 8}, .4);
  contactShadow(cv, kChest.centerX(), kChest.bottom(), kChest.w * .56, 8);
  castShadow(cv, 4, 6, 8, .45, [&] {
    wood(cv, roundRect({kChest.x + 6, kChest.y + 10, kChest.w - 12, kChest.h - 18}, 3), kChest, t.timber, Grain::Along,
         3);
    // The top board seen a little from above, running back to the wall, and its front edge.
    const Shape board = polygon({{kChest.x + 2, kChest.y - 14},
                                 {kChest.right() - 2, kChest.y - 14},
                                 {kChest.right() + 6, kChest.y + 1},
                                 {kChest.x - 6, kChest.y + 1}});
    wood(cv, board, {kChest.x - 6, kChest.y - 14, kChest.w + 12, 15}, lighten(t.timber, .2), Grain::Across, 2);
    cv.fill(board, Paint::vertical({0, kChest.y - 14, 1, 15}, {{0, kPlum.alpha(.28)}, {.7, kPlum.alpha(0)}}));
    const Rect top{kChest.x - 6, kChest.y, kChest.w + 12, 14};
    wood(cv, roundRect(top, 3), top, lighten(t.timber, .15), Grain::Across, 2.5);
    const Rect plinth{kChest.x, kChest.bottom() - 12, kChest.w, 12};
    wood(cv, roundRect(plinth, 2), plinth, darken(t.timber, .2), Grain::Across, 2);
  });
}
void drawerFront(Canvas& cv) {
  const Theme& t = kCottageTheme;
  chestNear(cv);
  const Rect front{kChest.x + 16, kChest.y + 24, kChest.w - 32, kChest.h - 24};
  shade(cv, roundRect(front.inset(-3), 4), darken(t.timber, .4), {.bevel = -1.5});
  wood(cv, roundRect(front, 4), front, lighten(t.timber, .1), Grain::Across, 3);
  cv.stroke(roundRect(front.inset(8), 3), darken(t.timber, .3).alpha(.6), 1.4);  // the drawer's fielded panel
  cv.stroke(roundRect(front.inset(9.5), 3), lighten(t.timber, .3).alpha(.35), .8);
  lockPlate(cv);
  // Old brass near: darker towards its edges, where hands have not polished it.
  const Rect plate = kLockPlate;
  cv.fill(roundRect(plate, 10), Paint::radial({plate.centerX(), plate.y + 50}, plate.w * .75,
                                              {{0, kPlum.alpha(0)}, {.6, kPlum.alpha(.12)}, {1, kPlum.alpha(.45)}}));
}

// The same chest with its drawer pulled out towards us and seen from above: the dark hole it came out of, the
// drawer's back and side boards round a baize bed, a brass-lined well in the bed for the right piece, and the front
// with the lock's wheels standing at the time that opened it.
void drawerOpen(Canvas& cv) {
  const Theme& t = kCottageTheme;
  chestNear(cv);
  const Rect hole{kChest.x + 16, kChest.y + 24, kChest.w - 32, kChest.h - 24};
  shade(cv, roundRect(hole.inset(-3), 4), darken(t.timber, .4), {.bevel = -1.5});
  cv.fill(roundRect(hole, 3), Color::hex(0x24160f));
  innerShadow(cv, roundRect(hole, 3), 10, 12, .8);
  const double cx = kChest.centerX();
  // The drawer is as narrow as its chest: a little wider than the hole it comes out of, as it is nearer.
  constexpr double kW = .82;
  auto at = [cx](double dx, double y) { return Point{cx + dx * kW, y}; };
  contactShadow(cv, cx, 306, 150 * kW, 6);
  castShadow(cv, 3, 6, 8, .5, [&] {
    const Color side = darken(t.timber, .05), inner = lighten(t.timber, .08);
    // The side boards: their inner faces between the top edge and the bed, widening as they come near.
    for (double k : {-1.0, 1.0}) {
      const Shape face = polygon({at(k * 124, 128), at(k * 142, 256), at(k * 126, 256), at(k * 114, 146)});
      wood(cv, face, {cx - 145 * kW, 128, 290 * kW, 128}, k < 0 ? inner : darken(inner, .15), Grain::Along, .6);
      const Shape edge = polygon({at(k * 124, 128), at(k * 129, 128), at(k * 148, 256), at(k * 142, 256)});
      wood(cv, edge, {cx - 150 * kW, 128, 300 * kW, 128}, lighten(side, .2), Grain::Along, .4);
    }
    // The back board's inner face, and its top edge.
    const Shape back = polygon({at(-124, 128), at(124, 128), at(114, 146), at(-114, 146)});
    const Rect backTop{cx - 126 * kW, 125, 252 * kW, 4};
    wood(cv, back, {cx - 124 * kW, 128, 248 * kW, 18}, darken(inner, .08), Grain::Across, .6);
    wood(cv, roundRect(backTop, 1), backTop, lighten(side, .2), Grain::Across, .4);
    // The bed: green baize, shaded under the back and the sides.
    const Shape bed = polygon({at(-114, 146), at(114, 146), at(126, 256), at(-126, 256)});
    fabric(cv, bed, t.accent, -1);
    innerShadow(cv, bed, 8, 8, .55);
    // The front board: its top edge, then its face with the lock's plate, the wheels at one, three, five, nought.
    const Rect front{cx - 150 * kW, 256, 300 * kW, 46};
    wood(cv, roundRect({front.x, front.y - 3, front.w, 6}, 1.5), front, lighten(side, .22), Grain::Across, .5);
    wood(cv, roundRect({front.x, front.y + 2, front.w, front.h - 2}, 3), front, lighten(t.timber, .1), Grain::Across,
         2);
    const Rect plate{cx - 64, front.y + 9, 128, 32};
    brushedBrass(cv, roundRect(plate, 6), 1.6);
    cv.fill(roundRect(plate, 6), Paint::vertical(plate, {{0, kPlum.alpha(0)}, {1, kPlum.alpha(.25)}}));
    const Rect windows{plate.x + 10, plate.y + 5, plate.w - 20, 22};
    shade(cv, roundRect(windows, 3), Color::hex(0x2b1a16), {.bevel = -1.2});
    const char* digits[] = {"1", "3", "5", "0"};
    for (int i = 0; i < 4; i++) {
      const Rect w{windows.x + 2 + i * 27, windows.y + 2, 24, 18};
      shade(cv, roundRect(w, 2), kCream, {.bevel = -.8});
      cv.fill(roundRect(w, 2),
              Paint::vertical(w, {{0, kPlum.alpha(.35)}, {.5, kPlum.alpha(0)}, {1, kPlum.alpha(.35)}}));
      cv.fill(textShape(digits[i], w.centerX(), w.y + 1, 15, fonts::kStorybook, Align::Center), Color::hex(0x2a3a6a));
    }
    for (double y : {windows.y + 7, windows.y + 14}) shade(cv, ellipse(windows.centerX(), y, 1.6), kCream);
  });
  // A round brass-lined well in the baize, so that the small piece sits in a place of its own and catches the eye.
  const room::Point c = pieceCentre(kHollowRight);
  const Point well{kStoneInDrawerAt.x + kStoneInDrawerScale * c.x, kStoneInDrawerAt.y + kStoneInDrawerScale * c.y};
  castShadow(cv, 0, 1.5, 2, .45, [&] { brushedBrass(cv, ellipse(well.x, well.y, 22, 15), 1.5); });
  shade(cv, ellipse(well.x, well.y, 17.5, 11.5), darken(t.accent, .35), {.bevel = -2});
  innerShadow(cv, ellipse(well.x, well.y, 17.5, 11.5), 3, 3, .6);
  pieceHollow(cv, Piece::kRight, well, kPieceRadius * kStoneInDrawerScale * 1.2, t.accent);
}

void book(Canvas& cv) {
  Rect cover{22, 48, 136, 104};
  paper(cv, roundRect({cover.x + 6, cover.y + 8, cover.w - 4, cover.h - 6}, 3), Color::hex(0xf1e4c4));
  for (double y = cover.y + 12; y < cover.bottom(); y += 4)
    cv.stroke(segment(cover.right() - 2, y, cover.right() + 2, y), darken(kCream, .3), .6);
  fabric(cv, roundRect(cover, 5), Color::hex(0x7a2e24), 2.5);  // morocco leather over boards
  shade(cv, roundRect({cover.x, cover.y, 16, cover.h}, 4), Color::hex(0x5e2018), {.bevel = 1.5});
  for (double y : {cover.y + 18, cover.bottom() - 18})  // the raised bands of the spine
    shade(cv, roundRect({cover.x + 1, y - 2.5, 15, 5}, 2), Color::hex(0x6a261c), {.bevel = 1});
  // Blind tooling: a double fillet round the board and a gilt one inside it, with fleurons in its corners.
  cv.stroke(roundRect(cover.inset(8), 3), darken(Color::hex(0x7a2e24), .35), 1.4);
  cv.stroke(roundRect(cover.inset(14), 3), mix(kBrass, Color::hex(0x7a2e24), .25), 1.6);
  for (Point p : {Point{cover.x + 26, cover.y + 18}, Point{cover.right() - 20, cover.y + 18},
                  Point{cover.x + 26, cover.bottom() - 18}, Point{cover.right() - 20, cover.bottom() - 18}})
    cv.fill(star(p.x, p.y, 4, 1.6, 4), mix(kBrass, Color::hex(0x7a2e24), .2));
  // Brass corner pieces and a clasp over the fore-edge.
  for (auto [x, y, sx, sy] :
       {std::tuple{cover.right(), cover.y, -1.0, 1.0}, std::tuple{cover.right(), cover.bottom(), -1.0, -1.0}})
    brushedBrass(cv, polygon({{x, y}, {x + sx * 18, y}, {x, y + sy * 18}}), .8);
  brushedBrass(cv, roundRect({cover.right() - 22, cover.centerY() - 8, 26, 16}, 3), 1);
  stud(cv, cover.right() - 15, cover.centerY(), 2.6);
  brushedBrass(cv, ellipse(cover.centerX() + 6, cover.centerY(), 13), 1.2);
  cv.stroke(ellipse(cover.centerX() + 6, cover.centerY(), 9), darken(kBrass, .45).alpha(.6), 1);
}

// The book open: two pages, a niche cut through them where the top piece lies.
void bookOpen(Canvas& cv) {
  const Point niche{kStoneInBookAt.x - room::kPanelAt.x + kStoneInBookScale * pieceCentre(kHollowUp).x,
                    kStoneInBookAt.y - room::kPanelAt.y + kStoneInBookScale * pieceCentre(kHollowUp).y};
  // Narrower than the card, so that the covers keep inside its frame; the pages curve up from the gutter and carry
  // ruled text lines, a capital and a little engraved border, so they read as a printed book.
  shade(cv, roundRect({18, 30, 144, 124}, 5), Color::hex(0x7a2e24), {.bevel = 2});
  softShape(cv, roundRect({24, 148, 132, 5}, 2), kPlum.alpha(.5), 2);  // the page block's edge under the pages
  for (double x : {24.0, 92.0}) paper(cv, roundRect({x, 36, 64, 112}, 2), Color::hex(0xf4e8cc));
  cv.fill(roundRect({78, 36, 24, 112}),
          Paint::linear({78, 0}, {102, 0}, {{0, kPlum.alpha(0)}, {.5, kPlum.alpha(.4)}, {1, kPlum.alpha(0)}}));
  for (double x : {28.0, 96.0}) cv.stroke(roundRect({x, 40, 56, 104}, 1), darken(kCream, .3).alpha(.6), .6);
  for (double y = 50; y < 140; y += 8)
    for (double x : {32.0, 100.0})
      if (!(x < 90 && y > niche.y - 16 && y < niche.y + 16)) {
        // A line of faded handwriting: a pen's small loops, not a ruled bar.
        const double x0 = x + (y == 50 ? 10 : 0), x1 = x + 48 - (static_cast<int>(y) % 24 == 2 ? 14 : 0);
        std::string d = "M" + std::to_string(x0) + " " + std::to_string(y);
        for (double px = x0; px < x1 - 2; px += 3)
          d += " Q" + std::to_string(px + 1.5) + " " + std::to_string(y - 2.2 + (static_cast<int>(px) % 7) * .2) + " " +
               std::to_string(px + 3) + " " + std::to_string(y);
        cv.stroke(svgPath(d), Color::hex(0x6a5040, .7), .6);
      }
  pieceHollow(cv, Piece::kUp, niche, kPieceRadius * kStoneInBookScale * 1.3, Color::hex(0xe4d4b0));
}

void ball(Canvas& cv) {
  // The ball fills its picture, so that where it lies on the wall it is a ball and not a speck.
  const Point c{90, 92};
  const double r = 82;
  const Color patches[] = {Color::hex(0x2f6470), Color::hex(0xd8b25a), Color::hex(0x8a3b2f)};
  shade(cv, ellipse(c.x, c.y, r), patches[0], {.bevel = 3});
  cv.clip(ellipse(c.x, c.y, r), [&] {
    for (int i = 0; i < 6; i++) {
      const double a = i * kPi / 3;
      Shape lobe = ellipse(c.x + std::cos(a) * r * .7, c.y + std::sin(a) * r * .7, r * .48);
      fabric(cv, lobe, patches[1 + i % 2], 2);
      cv.stroke(ellipse(c.x + std::cos(a) * r * .7, c.y + std::sin(a) * r * .7, r * .42), kCream.alpha(.8), 1.2, 3);
    }
    // The crown patch, so that it reads as a ball and not a ring.
    fabric(cv, ellipse(c.x, c.y, r * .34), patches[1], 2);
    cv.stroke(ellipse(c.x, c.y, r * .29), kCream.alpha(.8), 1.2, 3);
  });
  cv.fill(ellipse(c.x, c.y, r),
          Paint::radial({c.x - 22, c.y - 24}, r * 1.3,
                        {{0, kHighlight.alpha(.3)}, {.6, kPlum.alpha(0)}, {1, kPlum.alpha(.35)}}));
  // A piped binding sewn round the rim closes the patches' edge all round.
  cv.stroke(ellipse(c.x, c.y, r - 3), darken(patches[2], .25), 7);
  cv.stroke(ellipse(c.x, c.y, r - 1.5), lighten(patches[2], .2).alpha(.5), 1.2);
  cv.stroke(ellipse(c.x, c.y, r - 3), kCream.alpha(.75), 1, 2.5);
  // Its roundness: the far side turning away into shade, a glint where the lamp catches the crown.
  cv.fill(ellipse(c.x, c.y, r), Paint::radial({c.x - r * .3, c.y - r * .35}, r * 1.45,
                                              {{0, kHighlight.alpha(0)}, {.55, kPlum.alpha(0)}, {1, kPlum.alpha(.5)}}));
  softShape(cv, ellipse(c.x - r * .36, c.y - r * .4, r * .2, r * .13), kHighlight.alpha(.7), 4);
  cv.fill(ellipse(c.x - r * .4, c.y - r * .44, r * .07, r * .045), kHighlight.alpha(.9));
}

}  // namespace

// A piece is a cut and glazed tile with a thickness: its edge shows below the face, the face is flecked like fired
// clay and catches a highlight on its upper left.
void stonePiece(Canvas& cv, Piece p, Point c, double r) {
  const Shape s = pieceShape(p, c, r);
  const Color col = pieceColor(p);
  shade(cv, pieceShape(p, {c.x, c.y + r * .13}, r), darken(col, .45), {.bevel = r * .03});
  shade(cv, s, col, {.bevel = r * .09, .gloss = .4});
  cv.clip(s, [&] {
    Rng& rng = cv.rng();
    for (int i = 0; i < 60; i++)
      cv.fill(ellipse(c.x + rng.uniform(-r, r), c.y + rng.uniform(-r, r), r * rng.uniform(.01, .025)),
              (i % 3 ? darken(col, .3) : lighten(col, .35)).alpha(.5));
    piecePattern(cv, p, c, r);
    cv.fill(s, Paint::radial({c.x - r * .45, c.y - r * .5}, r * 1.1,
                             {{0, kHighlight.alpha(.35)}, {.5, kHighlight.alpha(0)}, {1, kPlum.alpha(.2)}}));
  });
}

void pieceHollow(Canvas& cv, Piece p, Point c, double r, Color wood) {
  // The hollow's rim is inlaid in its piece's colour: shape and colour both tell which piece it takes.
  const Shape s = pieceShape(p, c, r * 1.04);
  shade(cv, pieceShape(p, c, r * 1.16), pieceColor(p), {.bevel = r * .04, .gloss = .3});
  shade(cv, s, darken(wood, .5), {.bevel = -r * .1});
  innerShadow(cv, s, r * .08, r * .1, .7);
}

void clockFace(Canvas& cv, Point c, double r, bool numerals) {
  const Color ink = Color::hex(0x2b2030), red = Color::hex(0x9a3a30);
  shade(cv, ellipse(c.x, c.y, r * 1.08), kBrass, {.bevel = r * .04, .gloss = .6});
  shade(cv, ellipse(c.x, c.y, r), Color::hex(0xf6ecd4), {.bevel = -r * .02});
  // The afternoon ring: a rose band inside the hours, each after-noon hour under its morning one.
  cv.fill(ellipse(c.x, c.y, r * .66) + ellipse(c.x, c.y, r * .46), Paint(Color::hex(0xe9c4b4)));
  cv.fill(ellipse(c.x, c.y, r * .46), Color::hex(0xf6ecd4));
  cv.stroke(ellipse(c.x, c.y, r * .66), red.alpha(.6), r * .012);
  // The ring's inner edge carries its own fine track for the hour hand's point, bold under each afternoon hour,
  // so the point is seen to stand ticks short of the next hour's mark (near only: from afar it would blur the ring).
  for (int m = 0; numerals && r > 40 && m < 60; m++) {
    const double a = m * kPi / 30, k = m % 5 == 0 ? .515 : .495;
    cv.stroke(segment(c.x + std::sin(a) * r * .462, c.y - std::cos(a) * r * .462, c.x + std::sin(a) * r * k,
                      c.y - std::cos(a) * r * k),
              red.alpha(m % 5 == 0 ? .9 : .6), m % 5 == 0 ? r * .018 : r * .008);
  }
  // Without numerals (seen from afar) the hours are bold strokes.
  for (int h = 1; !numerals && h <= 12; h++) {
    const double a = h * kPi / 6, sn = std::sin(a), cs = std::cos(a);
    cv.stroke(segment(c.x + sn * r * .74, c.y - cs * r * .74, c.x + sn * r * .84, c.y - cs * r * .84), ink, r * .06);
  }
  for (int m = 0; m < 60; m++) {
    if (!numerals && m % 5) continue;
    const double a = m * kPi / 30, k = m % 5 == 0 ? .9 : .94;
    cv.stroke(segment(c.x + std::sin(a) * r * k, c.y - std::cos(a) * r * k, c.x + std::sin(a) * r * .98,
                      c.y - std::cos(a) * r * .98),
              ink, m % 5 == 0 ? r * .02 : r * .01);
  }
  // The numbers first, each on a ground-coloured halo, and the hands over them as on a real dial.
  for (int h = 1; numerals && h <= 12; h++) {
    const double a = h * kPi / 6;
    for (auto [text, k, size, ground, col] :
         {std::tuple{std::to_string(h), .78, r * .16, Color::hex(0xf6ecd4), ink},
          std::tuple{std::to_string(h + 12), .56, r * .12, Color::hex(0xe9c4b4), red}}) {
      const Shape label = textShape(text, c.x + std::sin(a) * r * k, c.y - std::cos(a) * r * k - size * .55, size,
                                    fonts::kStorybook, Align::Center);
      cv.stroke(label, ground, r * .03);
      cv.fill(label, col);
    }
  }
  // The hour hand stands a little further back than its true place at ten to the hour (three fifths of the way on
  // rather than five sixths), so its point plainly falls short of the 2, between the 13 and the 14, and no one
  // reads the hour as 14.
  const double minute = kClockMinute / 60.0;
  hands(cv, c, r, (kClockHour % 12 + minute * .72) / 12, minute, ink, red);
}

// The day window in the clock's arch: the sun stands high over the hills (at night it would show the moon).
void dayWindow(Canvas& cv, Point c, double r) {
  const Rect upper{c.x - r, c.y - r, 2 * r, r};
  cv.clip(roundRect(upper), [&] {
    shade(cv, ellipse(c.x, c.y, r), Color::hex(0x6aa8d8), {.bevel = -r * .05});
    cv.fill(ellipse(c.x + r * .15, c.y - r * .62, r * .2), kSun);
    cv.fill(ellipse(c.x - r * .5, c.y + r * .1, r * .5, r * .3), Color::hex(0x6f9a50));
    cv.fill(ellipse(c.x + r * .5, c.y + r * .12, r * .55, r * .28), Color::hex(0x7fa85a));
    cv.stroke(ellipse(c.x, c.y, r), kBrass, r * .08);
  });
  cv.stroke(segment(c.x - r, c.y, c.x + r, c.y), kBrass, r * .06);
}

void longcaseClock(Canvas& cv, Rect r) {
  const Theme& t = kCottageTheme;
  contactShadow(cv, r.centerX(), r.bottom(), r.w * .55, 3);
  castShadow(cv, 2, 3, 3, .45, [&] {
    Rect hood{r.x, r.y, r.w, r.w * 1.25};
    Rect trunk{r.x + r.w * .14, hood.bottom(), r.w * .72, r.h * .5};
    Rect base{r.x + 2, trunk.bottom(), r.w - 4, r.bottom() - trunk.bottom()};
    for (Rect p : {trunk, base}) wood(cv, roundRect(p, 2), p, t.timber, Grain::Along, 1.4);
    // The hood's arched bonnet with a brass finial, and a moulding under it.
    wood(cv, arch({hood.x, hood.y + 6, hood.w, hood.h - 6}, r.w * .2), hood, t.timber, Grain::Along, 1.4);
    shade(cv, ellipse(hood.centerX(), hood.y + 5, 3.2), kBrass, {.bevel = .6, .gloss = .7});
    Rect moulding{hood.x - 2, hood.bottom() - 3, hood.w + 4, 4};
    wood(cv, roundRect(moulding, 1), moulding, darken(t.timber, .15), Grain::Across, 1);
    const Point face{hood.centerX(), hood.y + hood.h * .64};
    dayWindow(cv, {face.x, face.y - r.w * .34}, r.w * .3);
    clockFace(cv, face, r.w * .34);  // the same face as near, its numbers and afternoon ring small but there
    Rect pane{trunk.centerX() - 9, trunk.y + 8, 18, trunk.h - 20};
    glass(cv, roundRect(pane, 8), Color::hex(0x3a2a22));
    shade(cv, ellipse(pane.centerX(), pane.bottom() - 10, 6), kBrass, {.gloss = .7});
  });
}

void lockPlate(Canvas& cv) {
  const Rect plate = kLockPlate;
  brushedBrass(cv, roundRect(plate, 10), 2.5);
  // The engraved clock hands over the wheels: this lock asks for a time.
  // A bare engraved dial, its twelve marks and no hands: the lock asks for a time but shows none.
  const Point c{plate.centerX(), plate.y + 28};
  cv.stroke(ellipse(c.x, c.y, 18), darken(kBrass, .45), 2.5);
  for (int h = 0; h < 12; h++) {
    const double a = h * kPi / 6;
    cv.stroke(
        segment(c.x + std::sin(a) * 12, c.y - std::cos(a) * 12, c.x + std::sin(a) * 15.5, c.y - std::cos(a) * 15.5),
        darken(kBrass, .5), 1.6);
  }
  Rect windows{kDigitAt.x - 2, kDigitAt.y - 2, 4 * kDigitStep + 4, 74};
  shade(cv, roundRect(windows, 4), Color::hex(0x2b1a16), {.bevel = -2});
  // The colon between the hours and the minutes, shown in the gap between the second and third wheel.
  for (double y : {kDigitAt.y + 24, kDigitAt.y + 46})
    shade(cv, ellipse(kDigitAt.x + 2 * kDigitStep, y, 3), kCream, {.bevel = .6});
  Rect keyhole{plate.centerX() - 8, windows.bottom() + 12, 16, 26};
  keyholePlate(cv, keyhole);
}

void lockWheels(Canvas& cv) {
  for (int i = 0; i < 4; i++) {
    const Rect win{kDigitAt.x + kDigitStep * i + 3, kDigitAt.y + 1, 29, 68};
    shade(cv, roundRect(win, 3), kCream, {.bevel = -1});
    cv.fill(roundRect(win, 3),
            Paint::vertical(win, {{0, kPlum.alpha(.45)}, {.5, kPlum.alpha(0)}, {1, kPlum.alpha(.45)}}));
  }
}

void boxLid(Canvas& cv, Rect lid) {
  const Theme& t = kCottageTheme;
  wood(cv, roundRect(lid, 10), lid, lighten(t.timber, .12), Grain::Across, 4);
  // The inlaid brass line runs closer to the lid's far edge, so the lid keeps a margin under the time plate and the
  // line still clears the triangle's hollow.
  cv.stroke(roundRect({lid.x + 12, lid.y + 6, lid.w - 24, lid.h - 18}, 6), kBrass.alpha(.8), 3);
  for (auto [h, p] : {std::pair{&kHollowUp, Piece::kUp}, std::pair{&kHollowDown, Piece::kDown},
                      std::pair{&kHollowLeft, Piece::kLeft}, std::pair{&kHollowRight, Piece::kRight}}) {
    const Point c{(h->spot.x1 + h->spot.x2) / 2, (h->spot.y1 + h->spot.y2) / 2};
    pieceHollow(cv, p, c, kPieceRadius, lighten(t.timber, .12));
  }
}

constexpr Rect kLid{96, 72, 306, 198};

// The box seen from above and a little in front, as it stands on the bench: the carved lid is its top, receding
// to the back so that it reads as the box's own lid and the one thing to tap, its hollows plain on it; below it the
// lid's edge and the front with a tooled border, dovetailed corners, brass corner caps and the hasp, on bun feet.
void box(Canvas& cv) {
  const Theme& t = kCottageTheme;
  const Color walnut = darken(t.timber, .1);
  contactShadow(cv, 90, 158, 74, 5);
  for (double x : {30.0, 150.0}) shade(cv, ellipse(x, 156, 8, 4), darken(walnut, .3), {.bevel = .6});
  const Rect front{18, 104, 144, 50};
  wood(cv, roundRect(front, 4), front, walnut, Grain::Across, 2);
  cv.stroke(roundRect(front.inset(6), 2), darken(walnut, .5).alpha(.7), 1.4);
  cv.stroke(roundRect(front.inset(7.2), 2), lighten(walnut, .3).alpha(.35), .7);
  for (double y = front.y + 4; y < front.bottom() - 4; y += 9)
    for (double x : {front.x, front.right() - 5})
      shade(cv, polygon({{x, y}, {x + 5, y + 1}, {x + 5, y + 6}, {x, y + 7}}), lighten(walnut, .12), {.bevel = .4});
  cv.fill(roundRect(front), Paint::vertical(front, {{0, kPlum.alpha(0)}, {1, kPlum.alpha(.3)}}));
  shadeBelow(cv, {front.x + 2, front.y, front.w - 4, 8}, .45);  // under the lid's overhang
  // The lid's edge standing proud of the front, lit along its top where it meets the lid's face.
  const Rect edge{14, 94, 152, 11};
  wood(cv, roundRect(edge, 3), edge, lighten(walnut, .05), Grain::Across, 1.4);
  cv.stroke(segment(edge.x + 3, edge.y + 1, edge.right() - 3, edge.y + 1), kHighlight.alpha(.55), 1.2);
  // The lid's face, painted as in its close-up and laid back in perspective onto the box's top.
  const Point a{32, 26}, b{148, 26}, c{166, 95}, d{14, 95};
  warpInto(cv, a, b, c, d, kLid.w, kLid.h, [&] { cv.place(-kLid.x, -kLid.y, 1, 1, [&] { boxLid(cv, kLid); }); });
  cv.clip(polygon({a, b, c, d}), [&] {
    cv.fill(roundRect({14, 26, 152, 69}),
            Paint::vertical({0, 26, 1, 69}, {{0, kPlum.alpha(.25)}, {.5, kPlum.alpha(0)}, {1, kHighlight.alpha(.12)}}));
  });
  // Brass caps on the front's corners, each an L of sheet brass with a pin.
  auto corner = [&](double x, double y, double sx, double sy) {
    brushedBrass(cv,
                 polygon({{x, y},
                          {x + sx * 14, y},
                          {x + sx * 14, y + sy * 4},
                          {x + sx * 4, y + sy * 4},
                          {x + sx * 4, y + sy * 14},
                          {x, y + sy * 14}}),
                 .5);
    stud(cv, x + sx * 2.4, y + sy * 2.4, .9);
  };
  corner(14, 94, 1, 1);
  corner(166, 94, -1, 1);
  corner(18, 154, 1, -1);
  corner(162, 154, -1, -1);
  // The catch: a hinged brass strap from the lid's edge, held by a turn button on the front; no keyhole.
  castShadow(cv, .8, 1.4, 1.2, .45, [&] {
    brushedBrass(cv, roundRect({84, 94, 12, 6}, 2), .4);
    brushedBrass(cv, roundRect({84.5, 100, 11, 16}, 3), .7);
    brushedBrass(cv, roundRect({82, 114, 16, 5}, 2.5), .6);
    stud(cv, 90, 116.5, 1.6);
  });
}

// The ground the box is looked at on: the workshop's bench boards and on them a baize mat whose top edge starts
// below the time plate, its brass stitching whole.
void benchGround(Canvas& cv) {
  ambient(cv, Color::hex(0xb0a0a8));
  for (double y = 0; y < 320; y += 32) {
    const Rect plank{0, y, 480, 32};
    const Color c = mix(Color::hex(0x6a3e28), Color::hex(0x8a5434), cv.rng().uniform());
    wood(cv, roundRect(plank), plank, c, Grain::Across, .8);
    for (double x : {18.0, 462.0}) stud(cv, x, y + 16, 1.3, Color::hex(0x8a7060));
  }
  const Rect mat{40, 74, 400, 238};
  castShadow(cv, 2, 5, 5, .6, [&] {
    fabric(cv, roundRect(mat, 12), Color::hex(0x2f6a5e), 2.5);
    cv.stroke(roundRect(mat.inset(8), 8), kBrass.alpha(.7), 1.2, 3);
  });
  lightPool(cv, 240, 170, 190, 130, kLamplight, .55);
  lightPool(cv, 240, 170, 90, 70, kLamplight, .25);
}

std::vector<Picture> viewPictures() {
  std::vector<Picture> all;
  const Piece pieces[] = {Piece::kLeft, Piece::kRight, Piece::kUp, Piece::kDown};
  const Hollow* hollows[] = {&kHollowLeft, &kHollowRight, &kHollowUp, &kHollowDown};
  for (int i = 0; i < 4; i++) {
    all.push_back(item(kPictures, kBigStoneLeft + i, shadowed([p = pieces[i], h = hollows[i]](Canvas& cv) {
                         const room::Point c = pieceCentre(*h);
                         stonePiece(cv, p, {c.x, c.y}, kPieceRadius);
                       }),
                       kItemLight));
  }
  all.push_back(item(kPictures, kBigBall, shadowed(ball), kItemLight));
  all.push_back(item(kPictures, kBigBook, shadowed(book), kItemLight));
  all.push_back(item(kPictures, kBigBook2, shadowed(bookOpen), kItemLight));
  all.push_back(item(kPictures, kBigBox, shadowed(box), kItemLight));
  all.push_back(item(kPictures, kBigKey, shadowed([](Canvas& cv) {
                       key(cv, {20, 22, 140, 140}, KeyStyle::Trefoil);
                     }),
                     kItemLight));
  all.push_back(item(
      kPictures, kBigScissors, shadowed([](Canvas& cv) {
        // The scissors fill their picture and carry a pale rim, so that on the green baize
        // where they lie on the wall they read at a glance.
        const Rect r{8, 8, 164, 164};  // its pale rim still inside the picture
        silhouette(cv, kCream.alpha(.8), [&] {
          for (auto [dx, dy] : {std::pair{-2.5, 0.0}, std::pair{2.5, 0.0}, std::pair{0.0, -2.5}, std::pair{0.0, 2.5}})
            scissors(cv, {r.x + dx, r.y + dy, r.w, r.h});
        });
        scissors(cv, r);
      }),
      kItemLight));

  all.push_back(closeUp(
      kPictures, kClockBg,
      [](Canvas& cv) {
        plasterGround(cv, 420, 150);  // the rail behind the hood, as on the wall
        // The whole hood in the middle of the free screen, laid out as on the wall with the face as large as the
        // hood allows: its finial just under the time plate, the day window, the face, the pillars and the moulding
        // at the foot; the trunk goes on down into the shade below.
        const Theme& t = kCottageTheme;
        constexpr double cx = 240, r = 76;
        const Rect hood{cx - 112, 78, 224, 232};
        const Rect trunk{cx - 74, 310, 148, 16};
        castShadow(cv, 4, 0, 8, .45, [&] {
          wood(cv, roundRect(trunk, 2), trunk, darken(t.timber, .08), Grain::Along, 3);
          cv.fill(roundRect(trunk), Paint::vertical(trunk, {{0, kPlum.alpha(.2)}, {1, kPlum.alpha(.7)}}));
        });
        castShadow(cv, 5, 7, 9, .45, [&] {
          wood(cv, arch(hood, 90), hood, t.timber, Grain::Along, 4);
          const Rect moulding{hood.x - 8, hood.bottom() - 10, hood.w + 16, 12};
          wood(cv, roundRect(moulding, 2), moulding, darken(t.timber, .15), Grain::Across, 2);
        });
        cv.stroke(arch({hood.x + 8, hood.y + 8, hood.w - 16, hood.h - 18}, 82), darken(t.timber, .35).alpha(.7), 2);
        for (double x : {hood.x + 6, hood.right() - 20})
          wood(cv, roundRect({x, 170, 14, 120}, 5), {x, 170, 14, 120}, lighten(t.timber, .12), Grain::Along, 2);
        brushedBrass(cv, ellipse(cx, 80, 8), 1.2);  // the finial
        dayWindow(cv, {cx, 134}, 46);
        clockFace(cv, {cx, 218}, r);
      },
      litOn({240, 190})));
  all.push_back(closeUp(kPictures, kDoorBg, [](Canvas& cv) {
    const Rect onWall = kDoorOnWall;
    // Near the door: the whole door from its lintel just under the time plate down to its threshold on the floor,
    // the clock's hood whole beside it clear of the corner badge, its trunk going out at the foot of the picture.
    constexpr double kTop = 72, kLintelOnWall = 93, kFootOnWall = 241;
    const double s = (316 - kTop) / (kFootOnWall - kLintelOnWall), w = onWall.w * s;
    // The door stands right of the middle, as far as the wall's left end allows, so that the clock fills the left
    // and less bare plaster shows past the door.
    constexpr double kDoorX = 272;
    nearWall(cv, kRoom, 1, {kDoorX - w / 2, kTop + (onWall.y - kLintelOnWall) * s, w, onWall.h * s}, onWall,
             {kDoorX, 200});
    develop(cv, {.vignette = .4});
  }));
  all.push_back(closeUp(kPictures, kDrawerBg, drawerFront, litOnChest({250, 200})));
  all.push_back(closeUp(kPictures, kDrawerOpenBg, drawerOpen, litOnChest({258, 200})));
  all.push_back(closeUp(kPictures, kBoxBg, [](Canvas& cv) {
    benchGround(cv);
    castShadow(cv, 2, 5, 5, .5, [&] { boxLid(cv, kLid); });
    lightPool(cv, 250, 170, 200, 140, kLamplight, .45);
    develop(cv, {.vignette = .55});
  }));
  // The box opened stands where its lid lay, on the item view's mat: the lid raised behind on two brass hinges,
  // lined in velvet, and the key nested in a hollow pressed to its shape in the velvet bed.
  all.push_back(closeUp(kPictures, kBoxOpenBg, [](Canvas& cv) {
    const Theme& t = kCottageTheme;
    const Color velvet = Color::hex(0x84303f), walnut = darken(t.timber, .05);
    benchGround(cv);
    const Rect lid{kLid.x, 84, kLid.w, 54}, bed{kLid.x, 138, kLid.w, 146};
    contactShadow(cv, bed.centerX(), bed.bottom(), bed.w * .55, 7);
    castShadow(cv, 3, 6, 7, .5, [&] {
      // The lid's thickness along its top edge, then its inside face, lined and edged in brass.
      const Rect thick{lid.x - 2, lid.y - 6, lid.w + 4, 9};
      wood(cv, roundRect(thick, 4), thick, lighten(walnut, .15), Grain::Across, 1);
      wood(cv, roundRect(lid, 6), lid, walnut, Grain::Across, 2.5);
      fabric(cv, roundRect(lid.inset(10), 4), darken(velvet, .15), -1.2);
      cv.stroke(roundRect(lid.inset(8), 5), mix(kBrass, walnut, .3), 1.6);
      wood(cv, roundRect(bed, 8), bed, lighten(t.timber, .1), Grain::Across, 4);
    });
    // The inside walls of the box above the bed, in the shade of the rim.
    const Rect well = bed.inset(14);
    shade(cv, roundRect(well, 6), darken(t.timber, .3), {.bevel = -1.5});
    const Rect pile = {well.x + 5, well.y + 8, well.w - 10, well.h - 12};
    fabric(cv, roundRect(pile, 5), velvet, -1.5);
    // The velvet's pile: a fine stipple and a sheen where the lamp catches it.
    Rng& rng = cv.rng();
    cv.clip(roundRect(pile, 5), [&] {
      for (int i = 0; i < 900; i++) {
        const double x = pile.x + rng.uniform(0, pile.w), y = pile.y + rng.uniform(0, pile.h);
        cv.fill(ellipse(x, y, .5), (i % 2 ? lighten(velvet, .25) : darken(velvet, .3)).alpha(.35));
      }
      cv.fill(roundRect(pile), Paint::radial({pile.x + pile.w * .35, pile.y + pile.h * .3}, pile.w * .6,
                                             {{0, kHighlight.alpha(.18)}, {1, kHighlight.alpha(0)}}));
    });
    innerShadow(cv, roundRect(pile, 5), 6, 7, .6);
    // The key's hollow: its outline pressed a little wider than the key, its lower wall catching the light.
    auto keyShape = [&](double dx, double dy) {
      fitCentered(cv, {0, 0, 180, 180},
                  {kKeyInBoxAt.x + dx, kKeyInBoxAt.y + dy, 180 * kKeyInBoxScale, 180 * kKeyInBoxScale}, [&] {
                    key(cv, {20, 22, 140, 140}, KeyStyle::Trefoil);
                  });
    };
    silhouette(cv, lighten(velvet, .2), [&] {
      for (auto [dx, dy] : {std::pair{-1.5, 1.0}, std::pair{1.5, 1.0}, std::pair{0.0, 2.4}}) keyShape(dx, dy);
    });
    silhouette(cv, darken(velvet, .5), [&] {
      for (auto [dx, dy] : {std::pair{-1.6, 0.0}, std::pair{1.6, 0.0}, std::pair{0.0, -1.6}, std::pair{0.0, 1.2}})
        keyShape(dx, dy);
    });
    silhouette(cv, darken(velvet, .3), [&] { keyShape(0, .8); });
    // The two butt hinges between the lid and the box, their knuckles rolled.
    for (double x : {lid.x + 50, lid.right() - 76}) {
      castShadow(cv, 1, 1.5, 1.5, .45, [&] {
        const Rect leaf{x, lid.bottom() - 7, 26, 14};
        brushedBrass(cv, roundRect(leaf, 2), .8);
        cv.fill(roundRect(leaf, 2), Paint::vertical(leaf, {{0, kPlum.alpha(.1)}, {1, kPlum.alpha(.4)}}));
        metal(cv, roundRect({x - 1, lid.bottom() - 2.5, 28, 5}, 2.5), darken(kBrass, .2), .8);
        for (double px : {x + 5, x + 21}) {
          stud(cv, px, lid.bottom() - 4.5, 1.1);
          stud(cv, px, lid.bottom() + 4.5, 1.1);
        }
      });
    }
    lightPool(cv, 250, 190, 200, 140, kLamplight, .5);
    develop(cv, {.vignette = .55});
  }));
  for (int d = 0; d < 10; d++)
    all.push_back({kDigitFiles[d], 70, 140, [d](Canvas& cv) {
                     digitDrum(cv, {3, 1, 29, 68}, d);
                     develop(cv, {.vignette = 0, .grain = .4});
                   }});
  return all;
}

}  // namespace art::room12
