// Sheets of the room shells and the props, for checking them by eye.
#include <cstdio>
#include <optional>

#include "kit/light.h"
#include "painter/contact_sheet.h"
#include "painter/previews.h"
#include "props/animals.h"
#include "props/decor.h"
#include "props/door.h"
#include "props/items.h"
#include "props/lamps.h"
#include "props/lock.h"
#include "props/seats.h"
#include "rooms/shells/shells.h"

namespace art {
namespace {

// Paints the pictures one after another on the calling thread. Each PaintedPicture keeps a pointer
// into `pictures`, so that vector must stay alive and unchanged until the sheet is written; a
// temporary passed by the caller lasts that long. No look is passed, so these sheets get neither
// covers nor grey.
bool writeSheet(const std::vector<Picture>& pictures, const std::string& title, const std::string& path, int columns) {
  std::vector<PaintedPicture> painted;
  for (const Picture& p : pictures) painted.push_back({&p, paintPicture(p)});
  writeContactSheet(painted, title, path, columns);
  std::printf("%s %s\n", title.c_str(), path.c_str());
  return true;
}

// A prop on a parlour wall patch, lit, so it is seen as in a room.
Picture propCard(const std::string& name, std::function<void(Canvas&)> paintProp) {
  // The 240 x 200 pixels are 120 x 100 units, the space the props' rectangles are given in. The
  // prop painter is captured by value because the card runs it later, after propCard has returned.
  return {name, 240, 200, [paintProp](Canvas& cv) {
            ambient(cv, themes::kParlour.ambient);
            cv.fill(roundRect({0, 0, 120, 100}), themes::kParlour.wall);
            // The floor strip goes over the lowest 20 units of the wall and under the prop, so a
            // door with its foot at 10 + 86 = 96 stands on the boards.
            cv.fill(roundRect({0, 80, 120, 20}), darken(themes::kParlour.floor, .2));
            paintProp(cv);
            lightPool(cv, 60, 40, 80, 60, palette::kLamplight, .4);
            develop(cv, {.vignette = .2});
          }};
}

// A new place as a room would light it: its ambient, its one key light, a silhouette if it has one.
struct LitPlace {
  // A reference, so the theme must outlive the place; the palettes used here are namespace
  // constants and do.
  const Theme& theme;
  // A plain function pointer keeps the struct usable in constexpr objects; a lambda converts to it
  // only if it captures nothing.
  void (*paint)(Canvas& cv);
  KeyLight key;
};
constexpr LitPlace kConservatoryLit{
    themes::kConservatory, [](Canvas& cv) { conservatoryShell(cv); }, {KeySource::Window, {240, 90}}};
constexpr LitPlace kCarriageLit{
    themes::kCarriage, [](Canvas& cv) { carriageShell(cv); }, {KeySource::Lamp, {173, 120}}};
constexpr LitPlace kBayLit{themes::kMorningRoom, [](Canvas& cv) { bayShell(cv); }, {KeySource::Window, {240, 140}}};
constexpr LitPlace kCellarLit{themes::kCellar, [](Canvas& cv) { vaultShell(cv); }, {KeySource::Lamp, {240, 150}}};

Picture place(const std::string& name, const LitPlace& lit, std::optional<Foreground> silhouette = {}) {
  // `lit` is captured by reference and read when the picture is painted, so pass one of the
  // constants above and not a temporary. The silhouette is captured by value.
  return Picture{name, 960, 640, [&lit, silhouette](Canvas& cv) {
                   ambient(cv, lit.theme.ambient);
                   lit.paint(cv);
                   if (silhouette) foreground(cv, lit.theme, *silhouette, Side::Both);
                   keyLight(cv, lit.key);
                   develop(cv);
                 }};
}

// A silhouette on both sides of a whole wall shrunk into a card, the arrows' band and the top bar marked.
void silhouetteCard(Canvas& cv, Foreground kind) {
  // A quarter of 480 x 320 is 120 x 80, so the whole wall fits the card's width and sits from y 10
  // to 90 of its 100 units.
  cv.at(0, 10, 0, .25, [&] {
    foreground(cv, themes::kParlour, kind, Side::Both);
    // The boxes touch both screen edges, as 428 + 52 = 480. The line width shrinks with the scale:
    // 2 becomes .5 on the card.
    for (double x : {0.0, 428.0}) cv.stroke(roundRect({x, 142, 52, 36}), Color::hex(0x30c8e0), 2);
    cv.stroke(roundRect({0, 0, 480, 66}), Color::hex(0x30c8e0), 2);
  });
}

}  // namespace

bool writeShellSheet(const std::string& path) {
  // Both the light and the painter are captured by value, for the picture outlives this call.
  // Unlike `place`, these rooms get one fixed pool of light around (240, 150) instead of a key
  // light of their own.
  auto shell = [](const std::string& name, Color ambientLight, std::function<void(Canvas&)> paintShell) {
    return Picture{name, 960, 640, [ambientLight, paintShell](Canvas& cv) {
                     ambient(cv, ambientLight);
                     paintShell(cv);
                     lightPool(cv, 240, 150, 160, 110, palette::kLamplight, .35);
                     develop(cv);
                   }};
  };
  // Eleven pictures in two columns make six rows, the last half filled. The list is a temporary
  // that lives until writeSheet returns, as the pointers taken into it need.
  return writeSheet({shell("parlour", themes::kParlour.ambient,
                           [](Canvas& cv) {
                             parlourShell(cv, {themes::kParlour, Wallpaper::Sprigs, FloorKind::Planks});
                           }),
                     shell("study", themes::kStudy.ambient,
                           [](Canvas& cv) {
                             parlourShell(cv, {themes::kStudy, Wallpaper::Damask, FloorKind::Tiles});
                           }),
                     shell("cabin", themes::kCabin.ambient, [](Canvas& cv) { cabinShell(cv, themes::kCabin); }),
                     shell("attic", themes::kAttic.ambient, [](Canvas& cv) { atticShell(cv, themes::kAttic); }),
                     place("conservatory, terracotta, daylight through the roof", kConservatoryLit),
                     place("carriage, rush matting, a lamp between the windows", kCarriageLit),
                     place("morning room, herringbone, the bay's windows", kBayLit),
                     place("cellar, flagstones, a lamp in the middle arch", kCellarLit),
                     place("conservatory with leaves", kConservatoryLit, Foreground::Leaves),
                     place("morning room with a curtain's edge", kBayLit, Foreground::CurtainEdge),
                     place("cellar with a beam", kCellarLit, Foreground::Beam)},
                    "Room shells", path, 2);
}

// A rug of `pattern` on boards as a room lays it, seen at the same slant, so the patterns can be told apart by eye.
Picture rugCard(RugPattern pattern) {
  return {rugModel(pattern), 480, 160, [pattern](Canvas& cv) {
            const Theme& t = themes::kParlour;
            ambient(cv, t.ambient);
            cv.fill(roundRect({0, 0, 240, 80}), darken(t.floor, .2));
            // Maps room coordinates to the 240 x 80 card: x 240 goes to 240 * .6 - 24 = 120, its
            // middle, and the floor's y 240 to 320 goes to 18 to 66.
            cv.at(-24, -126, 0, .6, [&] {
              rug(cv, pattern, t, 140, 340, .1, .95, Color::hex(0x8a4034), Color::hex(0xd8c090),
                  pattern == RugPattern::Braided);
            });
            develop(cv, {.vignette = .1});
          }};
}

bool writePropSheet(const std::string& path) {
  const Theme& t = themes::kParlour;
  // The painters that capture by reference rely on writeSheet running them before this function
  // returns.
  std::vector<Picture> cards{
          propCard("door, arched",
                   [&](Canvas& cv) {
                     door(cv, t, {40, 10, 40, 86});
                   }),
          propCard("door, panelled",
                   [&](Canvas& cv) {
                     door(cv, t, {40, 10, 40, 86}, {DoorStyle::Panelled, false});
                   }),
          propCard("cabinet",
                   [&](Canvas& cv) {
                     cabinet(cv, t, {10, 40, 100, 50});
                   }),
          propCard("drawers, one open",
                   [&](Canvas& cv) {
                     drawerChest(cv, t, {25, 20, 70, 72}, 3, 1);
                   }),
          propCard("armchair",
                   [&](Canvas& cv) {
                     armchair(cv, t, {20, 6, 80, 88}, Color::hex(0xe8ac48));
                   }),
          propCard("stool",
                   [&](Canvas& cv) {
                     stool(cv, t, {38, 50, 44, 40});
                   }),
          propCard("window, curtains",
                   [&](Canvas& cv) {
                     window(cv, t, {34, 14, 52, 60}, false);
                     // Drawn after the window and reaching 10 units past it on either side, so the
                     // curtains' box overlaps the whole frame.
                     curtains(cv, t, {24, 8, 72, 80});
                   }),
          propCard("window, night",
                   [&](Canvas& cv) {
                     window(cv, t, {34, 14, 52, 66}, true);
                   }),
          propCard("porthole",
                   [&](Canvas& cv) {
                     porthole(cv, {35, 20, 50, 50}, false);
                   }),
          propCard("lamps",
                   [&](Canvas& cv) {
                     tableLamp(cv, t, {8, 40, 44, 44}, true);
                     wallSconce(cv, {58, 20, 16, 26});
                     candle(cv, {82, 50, 10, 30});
                     lantern(cv, {96, 20, 20, 34}, true);
                   }),
          propCard("plant, picture, books",
                   [&](Canvas& cv) {
                     pottedPlant(cv, {4, 24, 44, 72});
                     framedPicture(cv, {56, 10, 26, 32}, FrameShape::Oval);
                     wallShelf(cv, t, {54, 66, 60, 10});
                     // The books' box ends at 48 + 18 = 66, the top of the shelf's box, so they
                     // stand on it; move both together.
                     books(cv, {58, 48, 52, 18});
                   }),
          propCard("locks",
                   [&](Canvas& cv) {
                     padlock(cv, {4, 10, 34, 34}, LockState::Closed);
                     padlock(cv, {40, 10, 34, 34}, LockState::Open);
                     keyholePlate(cv, {84, 8, 14, 34});
                     dial(cv, {6, 50, 34, 34}, .3);
                     digitDrum(cv, {48, 50, 20, 30}, 7);
                     emblemDrum(cv, {72, 50, 20, 30}, Emblem::Moon);
                   }),
          propCard("items",
                   [&](Canvas& cv) {
                     key(cv, {2, 4, 30, 30});
                     key(cv, {32, 4, 30, 30}, KeyStyle::Iron);
                     key(cv, {62, 4, 30, 30}, KeyStyle::Skeleton);
                     hammer(cv, {2, 40, 30, 30});
                     scissors(cv, {32, 40, 30, 30});
                     potion(cv, {62, 40, 30, 30}, Color::hex(0x2cae86));
                     card(cv, {90, 10, 30, 30}, Emblem::Moon, "214");
                     coin(cv, {92, 46, 22, 22});
                   }),
          propCard("cat",
                   [&](Canvas& cv) {
                     sleepingCat(cv, {20, 44, 80, 42}, Color::hex(0x9a94a2));
                   }),
          propCard("foreground: beam", [](Canvas& cv) { silhouetteCard(cv, Foreground::Beam); }),
          propCard("foreground: curtain's edge", [](Canvas& cv) { silhouetteCard(cv, Foreground::CurtainEdge); }),
          propCard("foreground: leaves", [](Canvas& cv) { silhouetteCard(cv, Foreground::Leaves); }),
          propCard("emblems",
                   [&](Canvas& cv) {
                     Emblem all[] = {Emblem::Sun,  Emblem::Moon,  Emblem::Star,
                                     Emblem::Leaf, Emblem::Heart, Emblem::Drop};
                     // Columns come from i % 3 and rows from i / 3, so i = 4 lands at x 46, y 46.
                     // The second row ends at 74, above the floor strip at 80. The limit of 6 must
                     // match the array's length.
                     for (int i = 0; i < 6; i++) emblem(cv, all[i], {8.0 + (i % 3) * 38, 8.0 + (i / 3) * 38, 28, 28});
                   }),
  };
  // Rugs follow the eighteen cards above, so the first takes the third cell of the fifth row.
  // Their cards are limited by width and scaled by 232 / 240 = .97, where a prop card is limited
  // by height at 154 / 100 = 1.54.
  for (RugPattern p : kRugPatterns) cards.push_back(rugCard(p));
  return writeSheet(cards, "Props", path, 4);
}

}  // namespace art
