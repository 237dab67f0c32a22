// Close-ups: each fitting of the shop seen near against its tiled wall, and the sprites laid over them.
#include "kit/light.h"
#include "kit/materials.h"
#include "kit/shadow.h"
#include "props/door.h"
#include "props/lock.h"
#include "rooms/room14/room14.h"

namespace art::room14 {

using namespace level14;
using namespace palette;

namespace {

constexpr Color kWalnut = Color::hex(0x6e4128);
constexpr Color kChrome = Color::hex(0xc8d2d8);
constexpr Color kDeepTile = Color::hex(0x6fa896);

// The tiled wall behind a fitting, its tiles twice as large as on the wall view.
void nearTiles(Canvas& cv, Point subject) {
  Rng& rng = cv.rng();
  cv.fill(roundRect(kScreen), Color::hex(0xe8efe0));
  for (double y = 0; y < 320; y += 24)
    for (double x = (static_cast<int>(y / 24) % 2) * -12; x < 480; x += 24)
      shade(cv, roundRect({x + 1, y + 1, 22, 22}, 2), darken(kBarberTheme.wall, rng.uniform(0, .1)),
            {.bevel = 1.4, .gloss = .5, .outline = false});
  ambient(cv, kBarberTheme.ambient);
  lightPool(cv, subject.x, subject.y, 220, 150, kLamplight, .45);
}

void lightCloseUp(Canvas& cv) {
  nearTiles(cv, {250, 170});
  globeLamp(cv, {130, 20, 240, 270}, true);
  develop(cv, {.vignette = .5});
}

// Etched in the glass: the panel's frame seen mirrored (its comb at the top right) with its lit and dark discs.
void mirrorCloseUp(Canvas& cv) {
  cv.fill(roundRect(kScreen), darken(kBarberTheme.wall, .3));
  nearTiles(cv, {240, 160});
  const Rect glassR{70, 64, 340, 250};
  castShadow(cv, 4, 8, 10, .5, [&] { metal(cv, ellipseIn(glassR.inset(-12)), kChrome, 4); });
  glass(cv, ellipseIn(glassR), Color::hex(0xa9cdc8), [&] {
    // The reflection: the shop behind the viewer, dim and soft.
    cv.fill(ellipseIn(glassR), Paint::vertical(glassR, {{0, Color::hex(0x9cc4bc)}, {1, Color::hex(0x5e8a82)}}));
  });
  const Rect e = kMirrorEtching;
  const Color frost = kCream.alpha(.85);
  cv.flipped(e.centerX(), [&] {
    cv.stroke(roundRect(e, 8), frost, 2.4);
    cv.at(e.x - 1, e.y + 14, 90, .8, [&] { frameComb(cv, frost); });
    for (int i = 0; i < 6; ++i) {
      const double cx = e.x + e.w * (1 + 2 * (i % 3)) / 6, cy = e.y + e.h * (i < 3 ? .3 : .72);
      if (kPanelLock.code[i] == 1) {
        cv.fill(ellipse(cx, cy, 12), Color::hex(0xfff0c0));
        glow(cv, ellipse(cx, cy, 12));
      } else {
        cv.stroke(ellipse(cx, cy, 12), frost, 2);
      }
    }
  });
  develop(cv, {.vignette = .5});
}

void panelCloseUp(Canvas& cv) {
  nearTiles(cv, {240, 160});
  const bool dark[6] = {};
  buttonPanel(cv, dark);
  develop(cv, {.vignette = .45});
}

// The panel swung open on its right hinge: a frosty niche with a glass shelf where the ice lies.
void panelOpen(Canvas& cv) {
  const Rect frame{90, 68, 300, 192};
  cv.fill(roundRect(frame, 10), Color::hex(0x2c4a4c));
  // A deep cold niche, dark so the ice on its shelf shows plainly, lit from above onto the ice.
  const Rect niche = frame.inset(10);
  shade(cv, roundRect(niche, 6), Color::hex(0x16303c), {.bevel = -6});
  cv.fill(roundRect(niche, 6),
          Paint::radial({240, 196}, 150, {{0, Color::hex(0x3e7890, .8)}, {1, Color::hex(0x0c1a22, .7)}}));
  innerShadow(cv, roundRect(niche, 6), 6, 10, .6);
  // The ice's picture is 180 units a side, drawn at the lying scale from its corner.
  const double half = 90 * kLyingScale;
  const Point ice{kIceInPanelAt.x + half, kIceInPanelAt.y + half};
  haze(cv, ellipse(ice.x, ice.y + 4, 34, 22), Color::hex(0xd8f4ff, .45), 5);
  metal(cv, roundRect({200, 204, 140, 8}, 3), kChrome, 1.4);
  softShape(cv, roundRect({214, 196, 60, 8}, 4), kCream.alpha(.5), 3);  // frost on the shelf
  // The opened face, narrow in perspective past the hinge.
  wood(cv, polygon({{390, 68}, {430, 50}, {430, 280}, {390, 260}}), {390, 50, 40, 230}, kWalnut, Grain::Along, 3);
  develop(cv, {.vignette = 0, .grain = .5});
}

void pressedButton(Canvas& cv) {
  metal(cv, ellipse(43, 40, 33), kChrome, 2);
  shade(cv, ellipse(43, 40, 26), Color::hex(0xffc860), {.bevel = 2, .gloss = .6});
  glow(cv, ellipse(43, 40, 24));
  develop(cv, {.vignette = 0, .grain = .3});
}

// The chest's front near: the button strip with three wells on top, the drawer below.
void drawerCloseUp(Canvas& cv) {
  nearTiles(cv, {240, 160});
  castShadow(cv, 4, 8, 10, .5, [&] {
    wood(cv, roundRect({50, 60, 380, 280}, 10), {50, 60, 380, 280}, kWalnut, Grain::Across, 4);
  });
  for (const room::Point& at : kDrawerButtonAt)
    shade(cv, roundRect({at.x - 4, at.y - 4, 48, 36}, 5), Color::hex(0x2a1c1c), {.bevel = -3});
  shade(cv, roundRect({70, 150, 340, 160}, 6), lighten(kWalnut, .08), {.bevel = 4});
  metal(cv, roundRect({200, 214, 80, 14}, 7), kChrome, 2);
  develop(cv, {.vignette = .45});
}

void drawerOpen(Canvas& cv) {
  wood(cv, roundRect({60, 150, 360, 170}), {60, 150, 360, 170}, darken(kWalnut, .25), Grain::Across, 2);
  fabric(cv, polygon({{100, 160}, {380, 160}, {400, 290}, {80, 290}}), Color::hex(0x2f5a52), -3);
  wood(cv, polygon({{70, 280}, {410, 280}, {420, 320}, {60, 320}}), {60, 280, 360, 40}, kWalnut, Grain::Across, 3);
  metal(cv, roundRect({200, 292, 80, 14}, 7), kChrome, 2);
  develop(cv, {.vignette = 0, .grain = .5});
}

// A drawer button: a cream enamel plaque in a chrome rim showing its tool.
void drawerButton(Canvas& cv, int tool) {
  metal(cv, roundRect({0, 0, 40, 28}, 4), kChrome, 1.4);
  shade(cv, roundRect({3, 3, 34, 22}, 3), kCream, {.bevel = 1, .gloss = .4});
  cv.at(20, 14, tool == 0 ? 0 : (tool == 1 ? 90 : 0), .5, [&] { barberTool(cv, tool, Color::hex(0x2e2a30)); });
  develop(cv, {.vignette = 0, .grain = .3});
}

void cabinetCloseUp(Canvas& cv) {
  nearTiles(cv, {240, 160});
  coinCabinet(cv, {110, 62, 260, 216.7});
  develop(cv, {.vignette = .45});
}

// Both doors swung open: a lit shelf inside on which the mug stands.
void cabinetOpen(Canvas& cv) {
  const Rect inside{124, 84, 232, 180};
  shade(cv, roundRect(inside, 4), Color::hex(0x3a2420), {.bevel = -5});
  lightPool(cv, 244, 190, 120, 80, kLamplight, .5);
  wood(cv, roundRect({124, 229, 232, 8}, 2), {124, 229, 232, 8}, lighten(kWalnut, .1), Grain::Across, 1.4);
  for (double s : {-1.0, 1.0})
    cv.mirror(240, [&] {
      if (s < 0)
        wood(cv, polygon({{86, 70}, {124, 84}, {124, 264}, {86, 286}}), {86, 70, 38, 216}, kWalnut, Grain::Along, 3);
    });
  develop(cv, {.vignette = 0, .grain = .5});
}

void doorCloseUp(Canvas& cv) {
  nearTiles(cv, {178, 190});
  const Rect hole = kDoorKeyhole;
  shopDoor(cv, kDoorNearBox, false);
  lightPool(cv, hole.centerX(), hole.centerY(), 90, 90, kLamplight, .4);
  develop(cv, {.vignette = .45});
}

}  // namespace

std::vector<Picture> closeUpPictures() {
  std::vector<Picture> out;
  out.push_back(closeUp(kPictures, kLightBg, lightCloseUp, {{"coin", kCoinInLight}}));
  out.push_back(closeUp(kPictures, kMirrorBg, mirrorCloseUp, {{"etching", kMirrorEtching}}));
  std::vector<Hotspot> buttons;
  for (const room::Rect& b : kPanelLock.wheels) buttons.push_back({"button", b});
  buttons.resize(6);
  out.push_back(closeUp(kPictures, kWallBg, panelCloseUp, buttons));
  out.push_back(closeUp(kPictures, kWallOpen, panelOpen, {{"ice", kIceInPanel}}));
  out.push_back({fileOf(kPictures, kWallPressed), 172, 160, pressedButton});
  out.push_back(closeUp(
      kPictures, kDrawerBg, drawerCloseUp,
      {{"button 1", kDrawerLock.wheels[0]}, {"button 2", kDrawerLock.wheels[1]}, {"button 3", kDrawerLock.wheels[2]}}));
  out.push_back(closeUp(kPictures, kDrawerOpen, drawerOpen, {{"coin", kCoin2InDrawer}}));
  for (int v = 0; v < 3; ++v)
    out.push_back({fileOf(kPictures, kDrawerButton + v), 80, 56, [v](Canvas& cv) { drawerButton(cv, v); }});
  out.push_back(
      closeUp(kPictures, kCabinetBg, cabinetCloseUp, {{"round slot", kRoundSlot}, {"square slot", kSquareSlot}}));
  out.push_back(closeUp(kPictures, kCabinetOpen, cabinetOpen, {{"mug", kCupInCabinet}}));
  out.push_back(closeUp(kPictures, kDoorBg, doorCloseUp, {{"keyhole", kDoorKeyhole}}));
  return out;
}

}  // namespace art::room14
