// Close-ups: each sees its wall again nearer through the room's camera, so the prop is the wall's own; the painted
// panel and the drawer front are drawn in their close-ups' units and put on the wall by the same mapping, so their
// gaps and dial windows stand where the game draws the pieces and the buttons' symbols.
#include <string>

#include "kit/light.h"
#include "kit/materials.h"
#include "kit/shadow.h"
#include "props/word_lock.h"
#include "rooms/room17/room17.h"

namespace art::room17 {

using namespace level17;
using namespace palette;

namespace {

// A rectangle of the aspect of `spot`, `w` wide, centred on cx, from the top y.
Rect nearOf(Rect spot, double cx, double y, double w) {
  const double h = w * spot.h / spot.w;
  return {cx - w / 2, y, w, h};
}

const Rect kShelfNear = nearOf(kShelfOnWall, 240, 40, 300);
const Rect kBalconyNear = nearOf(kBalconyOnWall, 240, 110, 200);
const Rect kCabinetNear = nearOf(kCabinetOnWall, 230, 20, 300);
const Rect kBowlNear = nearOf(kFishbowlOnWall, 240, 90, 250);
constexpr Rect kDoorOnWallWhole{122, 70, 90, 170};
const Rect kDoorNear = nearOf(kDoorOnWallWhole, 240, 66, 134);

void closeLight(Canvas& cv, Point subject) {
  ambient(cv, lighten(kHarbourTheme.ambient, .25));
  lightPool(cv, subject.x, subject.y, 220, 160, kLamplight, .45);
}

Finishing litAt(Point subject) {
  return {.light = [subject](Canvas& cv) { closeLight(cv, subject); }, .develop = {.vignette = 0, .grain = 0}};
}

// The wall seen nearer with its own light and the close-up's own pool on the subject; `changed` paints, in the
// close-up's units round `near`, what differs from the wall (a drawer pulled out, a door opened).
std::function<void(Canvas&)> seen(int wall, Rect near, Rect onWall, Point subject,
                                  void (*changed)(Canvas&) = nullptr) {
  return [=](Canvas& cv) {
    nearWall(cv, kRoom, wall, near, onWall, subject, [&] {
      if (changed) fitCentered(cv, near, onWall, [&] { changed(cv); });
    });
    develop(cv, {.vignette = .4});
  };
}

// The drawer shut, its dials' windows empty: the game draws each dial's symbol in its window (the wall shows the
// anchor, where both start).
void emptyDials(Canvas& cv) {
  for (int b = 0; b < 2; ++b) dialWindow(cv, b);
}

// The drawer pulled out: its sides and bottom in perspective over the front, the bottom piece's bed in the middle.
void openDrawer(Canvas& cv) {
  const Rect f = kDrawerNear;
  const Color inside = Color::hex(0x7a5030);
  Shape box = polygon({{f.x + 20, f.y + 10}, {f.right() - 20, f.y + 10}, {f.right(), f.y + 60}, {f.x, f.y + 60}});
  wood(cv, box, {f.x, f.y, f.w, 60}, lighten(inside, .15), Grain::Across, .8);
  cv.fill(box, Paint::vertical({f.x, f.y + 10, f.w, 50}, {{0, kPlum.alpha(.45)}, {1, kPlum.alpha(0)}}));
  innerShadow(cv, box, 3, 4, .5);
  softShape(cv, ellipse(242, 170, 40, 18), Color::hex(0xf0c890, .4), 6);
  const Rect front{f.x, f.y + 60, f.w, f.h - 40};
  castShadow(cv, 0, 4, 5, .5, [&] { wood(cv, roundRect(front, 3), front, kHarbourTheme.timber, Grain::Across, 1.2); });
  shade(cv, roundRect({front.centerX() - 24, front.y + 30, 48, 8}, 4), kBrass, {.bevel = .6, .gloss = .7});
}

// The panel swung open to the left on its hinges, a niche behind it where the key lies.
void openPanel(Canvas& cv) {
  const Rect p = kPanelNear;
  const Rect niche = p.inset(14);
  cv.fill(roundRect(niche, 3), Color::hex(0x5a4a4a));
  wood(cv, roundRect({niche.x, niche.y + niche.h * .62, niche.w, niche.h * .38}), niche, Color::hex(0x8a6448),
       Grain::Across, .6);
  innerShadow(cv, roundRect(niche, 3), 5, 6, .7);
  softShape(cv, ellipse(249, 220, 60, 24), Color::hex(0xf0c890, .5), 8);
  Shape leaf = polygon({{p.x, p.y}, {p.x - 46, p.y + 16}, {p.x - 46, p.bottom() - 16}, {p.x, p.bottom()}});
  castShadow(cv, -3, 4, 4, .5, [&] { wood(cv, leaf, {p.x - 46, p.y, 46, p.h}, Color::hex(0x7a5434), Grain::Along, 1); });
  for (double y : {p.y + 30, p.bottom() - 40}) metal(cv, roundRect({p.x - 4, y, 8, 12}, 2), kIron, .6);
}

// The wall cabinet's glazed door opened on its crockery, the lower right bare for the glass the game lays there.
void openCabinet(Canvas& cv) {
  const Rect c = kCabinetNear;
  const Rect g = c.inset(7 * c.w / Rect(kCabinetOnWall).w);
  const Color sage = Color::hex(0x5f8a6a);
  cv.fill(roundRect(g), darken(sage, .3));
  cabinetCrockery(cv, g);
  innerShadow(cv, roundRect(g), 6, 8, .6);
  Shape leaf = polygon({{g.right(), g.y - 25}, {g.right() + 40, g.y - 5}, {g.right() + 40, g.bottom() + 5},
                        {g.right(), g.bottom() + 25}});
  castShadow(cv, 4, 4, 6, .4,
             [&] { glass(cv, leaf, Color::hex(0x8ab8c4), [&] { cv.fill(leaf, sage.alpha(.6)); }); });
}

}  // namespace

std::vector<Picture> closeUpPictures() {
  std::vector<Picture> all;
  all.push_back(closeUp(kPictures, kBalconyBg, seen(1, kBalconyNear, kBalconyOnWall, {254, 235}),
                        {{"torch", kFlashlightOnBalcony}}));
  all.push_back(closeUp(kPictures, kCabinetBg,
                        seen(3, kCabinetNear, kCabinetOnWall, {276, 215}, openCabinet),
                        {{"glass", kGlassInCabinet}}));
  all.push_back(closeUp(kPictures, kDoorBg, seen(3, kDoorNear, kDoorOnWallWhole, {240, 180}), {{"door", kDoorKeyhole}}));
  all.push_back(closeUp(kPictures, kDrawerBg, seen(3, kDrawerNear, kDrawerOnWall, {240, 160}, emptyDials),
                        {{"button 0", kDrawerLock.wheels[0]}, {"button 1", kDrawerLock.wheels[1]}}));
  all.push_back(closeUp(kPictures, kDrawerOpen, seen(3, kDrawerNear, kDrawerOnWall, {240, 170}, openDrawer),
                        {{"bottom piece", kPieceInDrawer}}));
  all.push_back(closeUp(kPictures, kFishbowlBg, seen(2, kBowlNear, kFishbowlOnWall, {262, 200}),
                        {{"right piece", kPieceInBowl}}));
  all.push_back(closeUp(kPictures, kShelfBg, seen(0, kShelfNear, kShelfOnWall, {242, 190}), {{"cord", kCordOnShelf}}));
  all.push_back(closeUp(kPictures, kWallpaperBg, seen(0, kPanelNear, kPanelOnWall, {240, 160}),
                        {{"left gap", kLeftGap}, {"right gap", kRightGap}, {"bottom gap", kBottomGap}}));
  all.push_back(closeUp(kPictures, kWallpaperOpen, seen(0, kPanelNear, kPanelOnWall, {240, 200}, openPanel),
                        {{"key", kKeyInPanel}}));
  // The buttons' symbols, each within its box's middle 18 units on a clear ground: the glass shows two of them at
  // half size only nine units apart.
  for (int b = 0; b < 2; ++b) {
    for (int s = 0; s < kSymbols; ++s) {
      all.push_back(sprite(kPictures, drawerButtonPicture(b, s), kButtonSize, kButtonSize,
                           [s](Canvas& cv) {
                             const double m = (kButtonSize - kSymbolSize) / 2;
                             seaSymbol(cv, s, m, m, kSymbolSize, Color::hex(0xf2e2b8));
                           },
                           litAt({12, 12})));
    }
  }
  return all;
}

}  // namespace art::room17
