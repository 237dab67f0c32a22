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

// The light close-up sees the corner lamp from wall 2, its dish large under the coin's draw point.
void lightCloseUp(Canvas& cv) {
  nearFace(cv, 2, {77, 118}, 2.4);
  cv.fill(roundRect(kScreen), kPlum.alpha(.22));  // the lamp's near glare would wash the tiles out
  globeLamp(cv, {135, 72, 210, 210}, false, true);
  lightPool(cv, 244, 252, 50, 24, kLamplight, .35);  // the dish's bowl, where the coin lies, is lit
}

// Etched in the glass: the panel's frame seen mirrored (its comb at the top right) with its lit and dark discs. The
// glass holds a dim warm blur of the shop behind the viewer, so the frosted etching stands out on it.
void mirrorCloseUp(Canvas& cv) {
  nearFace(cv, 3, {440, 104}, 3.4);
  const Rect glassR{70, 70, 340, 244};
  castShadow(cv, 4, 8, 10, .5, [&] { metal(cv, ellipseIn(glassR.inset(-12)), kChrome, 4); });
  glass(cv, ellipseIn(glassR), Color::hex(0xa9c8c0), [&] {
    cv.fill(
        ellipseIn(glassR),
        Paint::vertical(glassR, {{0, Color::hex(0x9a8a70)}, {.55, Color::hex(0x6e7e70)}, {1, Color::hex(0x4e6a64)}}));
    softShape(cv, roundRect({96, 150, 60, 150}, 8), Color::hex(0x2f6f6a, .6), 14);     // the door behind the viewer
    softShape(cv, ellipse(352, 120, 26), Color::hex(0xffd898, .55), 16);               // the sconce's glow
    softShape(cv, roundRect({250, 230, 120, 60}, 10), Color::hex(0x9c3a34, .45), 16);  // the chair's back
  });
  const Rect e = kMirrorEtching;
  const Color frost = kCream.alpha(.9);
  softShape(cv, roundRect(e.inset(-10), 12), kPlum.alpha(.25), 10);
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
}

void panelCloseUp(Canvas& cv) {
  nearFace(cv, 0, {263, 174}, 1.9);
  const bool dark[6] = {};
  buttonPanel(cv, dark);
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
  // A tongued back of painted boards and a zinc lining at the foot, so the niche reads as a box and not a void.
  for (double x = niche.x + 6; x < niche.right() - 6; x += 28) {
    cv.fill(roundRect({x, niche.y + 8, 1.4, niche.h - 16}), Color::hex(0x0a161c, .6));
    cv.fill(roundRect({x + 1.4, niche.y + 8, .8, niche.h - 16}), Color::hex(0x6aa0b0, .25));
  }
  metal(cv, roundRect({niche.x + 4, niche.bottom() - 22, niche.w - 8, 18}, 3), Color::hex(0x7a9aa4), 1.2);
  // The shelf the ice lies on; frost along its edge, and no glow of its own, so it looks bare once the ice is taken.
  castShadow(cv, 0, 3, 4, .5, [&] { metal(cv, roundRect({200, 204, 140, 8}, 3), kChrome, 1.4); });
  for (double x : {206.0, 328.0}) metal(cv, svgPath("M" + std::to_string(x) + " 212 l6 0 l-6 12Z"), kChrome, .5);
  softShape(cv, roundRect({214, 203, 110, 3}, 1.5), kCream.alpha(.45), 2);  // frost on the shelf's lip
  // The opened face, narrow in perspective past the hinge, on two brass hinges.
  for (double y : {92.0, 234.0}) {
    brass(cv, roundRect({384, y, 10, 20}, 2), 1);
    cv.fill(roundRect({388, y, 2, 20}), darken(kBrass, .4).alpha(.7));
  }
  // The opened face, narrow in perspective past the hinge.
  wood(cv, polygon({{390, 72}, {426, 66}, {426, 272}, {390, 258}}), {390, 66, 36, 206}, kWalnut, Grain::Along, 3);
  develop(cv, {.vignette = 0, .grain = .5});
}

void pressedButton(Canvas& cv) {
  metal(cv, ellipse(43, 40, 33), kChrome, 2);
  shade(cv, ellipse(43, 40, 26), Color::hex(0xffc860), {.bevel = 2, .gloss = .6});
  glow(cv, ellipse(43, 40, 24));
  develop(cv, {.vignette = 0, .grain = .3});
}

// A drawer button: a cream enamel plaque in a chrome rim showing its tool, in its 40 x 28 box.
void drawerButtonFace(Canvas& cv, int tool) {
  metal(cv, roundRect({0, 0, 40, 28}, 4), kChrome, 1.4);
  shade(cv, roundRect({3, 3, 34, 22}, 3), kCream, {.bevel = 1, .gloss = .4});
  cv.at(20, 14, tool == 1 ? 90 : 0, .6, [&] { barberTool(cv, tool, Color::hex(0x2e2a30)); });
}

// The chest whole and near: a moulded top, a brass-framed strip of three button wells, one deep drawer with a
// fielded panel and a brass cup pull, on a plinth.
constexpr Rect kChestNear{100, 76, 312, 226};
constexpr Rect kDrawerFront{118, 150, 276, 132};

void drawerFront(Canvas& cv) {
  const Rect f = kDrawerFront;
  shade(cv, roundRect(f.inset(-3), 4), darken(kWalnut, .3), {.bevel = -1.6});
  wood(cv, roundRect(f, 4), f, lighten(kWalnut, .16), Grain::Across, 3);
  shade(cv, roundRect(f.inset(16), 3), lighten(kWalnut, .22), {.bevel = 2.6});
  cv.stroke(svgPath("M150 262 C180 258 200 264 232 260"), kHighlight.alpha(.18), 1.2);  // wear along the rail
  castShadow(cv, 1, 2, 2, .45, [&] {
    brass(cv, roundRect({236, 196, 40, 6}, 3), 1);
    brass(cv, svgPath("M230 202 L282 202 C280 216 270 222 256 222 C242 222 232 216 230 202Z"), 1.4);
  });
}

void drawerCloseUp(Canvas& cv) {
  nearFace(cv, 2, {390, 200}, 3);
  const Rect c = kChestNear;
  contactShadow(cv, c.centerX(), c.bottom(), c.w / 2 + 8, 6);
  castShadow(cv, 4, 8, 10, .5, [&] {
    wood(cv, roundRect({c.x + 6, c.y + 10, c.w - 12, c.h - 10}, 6), c, lighten(kWalnut, .08), Grain::Across, 3);
    wood(cv, roundRect({c.x, c.y, c.w, 14}, 5), {c.x, c.y, c.w, 14}, darken(kWalnut, .08), Grain::Across, 2.4);
    wood(cv, roundRect({c.x + 2, c.bottom() - 12, c.w - 4, 12}, 3), {c.x, c.bottom() - 12, c.w, 12},
         darken(kWalnut, .12), Grain::Across, 2);
  });
  // The button strip: a brass frame sunk into the chest's top rail, one dark well a button.
  shade(cv, roundRect({126, 90, 272, 48}, 6), darken(kWalnut, .25), {.bevel = -2.4});
  cv.stroke(roundRect({126, 90, 272, 48}, 6), kBrass, 2.4);
  for (double x : {132.0, 392.0})
    for (double y : {96.0, 132.0}) stud(cv, x, y, 2.2);
  for (const room::Point& at : kDrawerButtonAt)
    shade(cv, roundRect({at.x - 4, at.y - 4, 48, 36}, 5), Color::hex(0x2a1c1c), {.bevel = -3});
  drawerFront(cv);
  lightPool(cv, 256, 140, 200, 110, kLamplight, .3);
}

// The drawer pulled out on its felt, and the three buttons as the rack set them, so the solved lock shows solved.
void drawerOpen(Canvas& cv) {
  for (int i = 0; i < 3; ++i) {
    const room::Point at = kDrawerButtonAt[i];
    cv.at(at.x, at.y, 0, 1, [&] { drawerButtonFace(cv, kDrawerLock.code[i]); });
  }
  const Rect f = kDrawerFront;
  const Shape felt = polygon({{f.x + 8, f.y + 10}, {f.right() - 8, f.y + 10}, {f.right() + 14, 246}, {f.x - 14, 246}});
  shade(cv, roundRect(f.inset(-3), 4), Color::hex(0x1e1212), {.bevel = -3});
  // The drawer's sides run towards the viewer, its front lowered towards the screen's foot.
  wood(cv, polygon({{f.x, f.y + 2}, {f.right(), f.y + 2}, {f.right() + 22, 250}, {f.x - 22, 250}}),
       {f.x - 22, f.y, f.w + 44, 100}, darken(kWalnut, .3), Grain::Across, 2);
  fabric(cv, felt, Color::hex(0x2f5a52), -3);
  innerShadow(cv, felt, 6, 8, .5);
  wood(cv, roundRect({f.x - 28, 246, f.w + 56, 66}, 5), {f.x - 28, 246, f.w + 56, 66}, lighten(kWalnut, .14),
       Grain::Across, 3);
  shade(cv, roundRect({f.x - 14, 256, f.w + 28, 46}, 4), lighten(kWalnut, .22), {.bevel = 2.4});
  castShadow(cv, 1, 2, 2, .45,
             [&] { brass(cv, svgPath("M230 270 L282 270 C280 284 270 290 256 290 C242 290 232 284 230 270Z"), 1.4); });
  develop(cv, {.vignette = 0, .grain = .5});
}

void drawerButton(Canvas& cv, int tool) {
  drawerButtonFace(cv, tool);
  develop(cv, {.vignette = 0, .grain = .3});
}

void cabinetCloseUp(Canvas& cv) {
  nearFace(cv, 3, {178, 182}, 2.6);
  // The little table it stands on, as wall 3 shows it, its legs going down to the boards.
  const Rect c = kCabinetNearBox;
  contactShadow(cv, c.centerX(), 316, 150, 6);
  for (double x : {c.x + 18, c.right() - 30})
    wood(cv, roundRect({x, c.bottom(), 12, 30}, 2), {x, c.bottom(), 12, 30}, kWalnut, Grain::Along, 1);
  castShadow(cv, 0, 3, 4, .4, [&] {
    wood(cv, roundRect({c.x - 16, c.bottom() - 4, c.w + 32, 14}, 3), {c.x - 16, c.bottom() - 4, c.w + 32, 14}, kWalnut,
         Grain::Across, 1.6);
  });
  coinCabinet(cv, c);
  lightPool(cv, c.centerX(), c.y + 80, 130, 70, kLamplight, .25);
}

// Both doors swung open: a lit shelf inside on which the mug stands, the inside where the doors stood shut.
void cabinetOpen(Canvas& cv) {
  const Rect inside{127, 102, 226, 175};
  shade(cv, roundRect(inside, 4), Color::hex(0x5a3a2a), {.bevel = -5});
  // The back: walnut boards standing side by side, darker into the corners and under the top.
  cv.clip(roundRect(inside, 4), [&] {
    for (double x = inside.x; x < inside.right(); x += 32) {
      const Rect board{x, inside.y, 31, inside.h};
      wood(cv, roundRect(board), board, mix(Color::hex(0x6a4430), Color::hex(0x5a3826), cv.rng().uniform()),
           Grain::Along, .8);
    }
  });
  innerShadow(cv, roundRect(inside, 4), 12, 12, .7);
  shadeBelow(cv, {inside.x, inside.y, inside.w, 22}, .5);
  lightPool(cv, 244, 190, 120, 80, kLamplight, .45);
  for (double s : {-1.0, 1.0})
    cv.mirror(240, [&] {
      if (s < 0) {
        Shape leaf = polygon({{88, 86}, {127, 100}, {127, 279}, {88, 298}});
        wood(cv, leaf, {88, 86, 39, 212}, kWalnut, Grain::Along, 3);
        metal(cv, roundRect({104, 186, 4, 20}, 2), Color::hex(0xb08a4a), .8);
        for (double y : {110.0, 256.0}) brass(cv, roundRect({124, y, 6, 16}, 1.5), .8);  // the hinges
        cv.stroke(leaf, darken(kWalnut, .5).alpha(.6), 1);
      }
    });
  develop(cv, {.vignette = 0, .grain = .5});
}

// The door seen nearer from where wall 0 shows it, whole from its head below the time plate down to the foot of its
// steps, its keyhole inside the keyhole's spot; the shop's face runs on flat past it, as every close-up sees it.
void doorCloseUp(Canvas& cv) {
  const Rect door = kDoorOnWallPainted, hole = kDoorKeyhole;
  const double holeX = door.x + kDoorKeyholeInDesign.x * door.w / 100;
  const double top = 76, zoom = (306 - top) / (240 - door.y), holeAt = hole.right() - 12;
  cv.at(holeAt - holeX * zoom, top - door.y * zoom, 0, zoom, [&] {
    beyondTheWalls(cv);
    doorSteps(cv, door);
    shopDoor(cv, door);
    barberPole(cv, kPoleOnWall);
    wallLight(cv, 0);
  });
  lightPool(cv, holeAt, 170, 110, 120, kLamplight, .3);
}

}  // namespace

std::vector<Picture> closeUpPictures() {
  const Finishing seen{.develop = {.vignette = .45}};
  std::vector<Picture> out;
  out.push_back(closeUp(kPictures, kLightBg, lightCloseUp, seen, {{"coin", kCoinInLight}}));
  out.push_back(closeUp(kPictures, kMirrorBg, mirrorCloseUp, seen, {{"etching", kMirrorEtching}}));
  std::vector<Hotspot> buttons;
  for (const room::Rect& b : kPanelLock.wheels) buttons.push_back({"button", b});
  out.push_back(closeUp(kPictures, kWallBg, panelCloseUp, seen, buttons));
  out.push_back(closeUp(kPictures, kWallOpen, panelOpen, {{"ice", kIceInPanel}}));
  out.push_back({fileOf(kPictures, kWallPressed), 172, 160, pressedButton});
  out.push_back(closeUp(
      kPictures, kDrawerBg, drawerCloseUp, seen,
      {{"button 1", kDrawerLock.wheels[0]}, {"button 2", kDrawerLock.wheels[1]}, {"button 3", kDrawerLock.wheels[2]}}));
  out.push_back(closeUp(kPictures, kDrawerOpen, drawerOpen, {{"coin", kCoin2InDrawer}}));
  for (int v = 0; v < 3; ++v)
    out.push_back({fileOf(kPictures, kDrawerButton + v), 80, 56, [v](Canvas& cv) { drawerButton(cv, v); }});
  out.push_back(
      closeUp(kPictures, kCabinetBg, cabinetCloseUp, seen, {{"round slot", kRoundSlot}, {"square slot", kSquareSlot}}));
  out.push_back(closeUp(kPictures, kCabinetOpen, cabinetOpen, {{"mug", kCupInCabinet}}));
  out.push_back(closeUp(kPictures, kDoorBg, doorCloseUp, seen, {{"keyhole", kDoorKeyhole}}));
  return out;
}

}  // namespace art::room14
