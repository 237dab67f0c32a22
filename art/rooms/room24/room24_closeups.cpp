// Close-ups and sprites: each close-up is its wall seen through a camera that brings the prop near, the prop painted
// over it as the close-up shows it; the open states, the books, the keys in the door, the glass on the sheet, the
// buttons and the digits.
#include "kit/light.h"
#include "kit/materials.h"
#include "kit/shadow.h"
#include "props/lock.h"
#include "rooms/room24/room24.h"

namespace art::room24 {

using namespace level24;
using namespace palette;

namespace {

// The lambda copies the function pointer, so the painter doesn't depend on this call's parameters
// still existing.
Picture openOverlay(int id, void (*open)(Canvas&), Point pool) {
  return overlay(
      kPictures, id, [open](Canvas& cv) { open(cv); }, overlayLight(kBinderyTheme.ambient, pool));
}

// Flat light with no vignette, since darkened edges would show as a square around a small sprite
// laid over a close-up.
const Finishing kSpriteLight{.light = [](Canvas& cv) { ambient(cv, Color::hex(0xfff0dc)); },
                             .develop = {.vignette = 0, .grain = .3, .bloom = 0}};

// Takes `a` by value, so the caller's list is left unchanged; the entries of `b` follow those of
// `a`.
std::vector<Hotspot> plus(std::vector<Hotspot> a, const std::vector<Hotspot>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

}  // namespace

std::vector<Picture> closeUpPictures() {
  std::vector<Picture> out;
  std::vector<Hotspot> books;
  for (const room::Rect& r : kBookSpines) books.push_back({"book", r});
  // cabinetInside paints the door open and the shelves without the numbered books, which come from
  // the overlays below.
  out.push_back(nearCloseUp(kPictures, kRoom, kCabinetBg, cabinetNear(), {260, 200},
                            plus(books, {{"blue key", kBlueKeyOnShelf.spot}}), cabinetInside));
  // Picture ids must be consecutive from kBook1: k = 2 gives kBook1 + 2, the spine labelled 3.
  for (int k = 0; k < 3; k++) {
    out.push_back(overlay(
        kPictures, kBook1 + k, [k](Canvas& cv) { book(cv, k); }, overlayLight(kBinderyTheme.ambient, {260, 200})));
  }
  out.push_back(nearCloseUp(kPictures, kRoom, kComputerBg, computerNear(), {242, 170}, {}));
  std::vector<Hotspot> holes;
  for (const Keyhole& h : kKeyholes) holes.push_back({"keyhole", h.spot});
  out.push_back(nearCloseUp(kPictures, kRoom, kDoorBg, doorNear(), {250, 130}, holes));
  // The ids from kRedKeyIn must follow kHoleKeys, which keyInHole indexes: red, yellow, blue. So k
  // = 1 paints the yellow key.
  for (int k = 0; k < 3; k++) {
    out.push_back(overlay(
        kPictures, kRedKeyIn + k, [k](Canvas& cv) { keyInHole(cv, k); },
        overlayLight(kBinderyTheme.ambient, {250, 130})));
  }
  out.push_back(nearCloseUp(kPictures, kRoom, kMirrorBg, mirrorNear(), {230, 160}, {}));
  // bookBox leaves both wheel windows dark and empty, unlike bookBoxOnWall, which paints drums in
  // them.
  out.push_back(nearCloseUp(kPictures, kRoom, kNumLockBg, numLockNear(), {255, 200},
                            plus(lockHotspots(kNumLock, "wheel"), {{"red key", kRedKeyInBox.spot}}), bookBox));
  out.push_back(openOverlay(kNumLockOpen, bookBoxOpen, {255, 220}));
  out.push_back(nearCloseUp(kPictures, kRoom, kSofaBg, sofaNear(), {262, 224}, {{"glass", kGlassOnSofa.spot}}));
  out.push_back(nearCloseUp(kPictures, kRoom, kButtonLockBg, buttonLockNear(), {240, 140},
                            plus(lockHotspots(kButtonLock, "button"), {{"yellow key", kYellowKeyInBox.spot}}),
                            buttonBox));
  // This overlay paints both buttons itself, turned to kButtonLock.code.
  out.push_back(openOverlay(kButtonLockOpen, buttonBoxOpen, {240, 140}));
  // One sprite per quarter turn: v = 3 turns the hand 270 degrees.
  for (int v = 0; v < 4; v++) {
    out.push_back(sprite(
        kPictures, kLeftButton + v, kButtonSize, kButtonSize,
        [v](Canvas& cv) {
          lockButton(cv, {0, 0, kButtonSize, kButtonSize}, v);
        },
        kSpriteLight));
  }
  out.push_back(nearCloseUp(kPictures, kRoom, kWallpaperBg, sheetNear(), {240, 180}, {}));
  // The light is centred on the boxed band of tiny print: 92 + 216 / 2 = 200, 140 + 24 / 2 = 152.
  out.push_back(openOverlay(kWallpaperClue, sheetUnderGlass, {200, 152}));
  // The id offset is the digit itself, so kLeftDigit + 7 shows 7.
  for (int d = 0; d < 10; d++) {
    out.push_back(sprite(
        kPictures, kLeftDigit + d, kDigitW, kDigitH,
        [d](Canvas& cv) {
          digitDrum(cv, {0, 0, kDigitW, kDigitH}, d);
        },
        kSpriteLight));
  }
  return out;
}

}  // namespace art::room24
