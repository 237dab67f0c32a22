// The kit's places for new rooms: each shell, lit by one key light as a room would light it, stands in the target's
// value and colour; a quiet floor is made by its kind and seed alone; silhouettes keep off the arrows and top bar.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "kit/light.h"
#include "rooms/shells/shells.h"
#include "tests/look/look.h"

namespace {

using namespace art;

// The canvas's pixels as RGBA, colours left premultiplied (the shells are opaque).
engine::Pixmap pixmapOf(Canvas& cv) {
  // Cairo may hold back drawing, so the surface must be flushed before its memory is read
  // directly.
  cairo_surface_flush(cv.surface());
  const auto* px = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(cv.surface()));
  engine::Pixmap p{cv.width(), cv.height(), std::vector<uint8_t>(static_cast<size_t>(cv.width()) * cv.height() * 4)};
  // Each pixel is one 32-bit word with alpha in the top byte, then red, green and blue. For c = 0,
  // 1, 2 the shift is 16, 8, 0, and for alpha 24, so the bytes land in RGBA order whatever the
  // machine's byte order. Walking the words as one run relies on rows without padding.
  for (size_t i = 0; i < p.rgba.size() / 4; ++i)
    for (int c = 0; c < 4; ++c) p.rgba[i * 4 + c] = static_cast<uint8_t>(px[i] >> (c == 3 ? 24 : 16 - 8 * c));
  return p;
}

// Measures with the same tone() and the same bounds that look.h gives for walls, both ends of each
// range included. The cellar appears twice, since one shell has to hold under a lamp and under a
// fire.
TEST(LookPlaces, EachShellLitByOneKeyLightStandsInTheTargetsRange) {
  struct Case {
    const char* name;
    const Theme& theme;
    std::function<void(Canvas&)> paint;
    KeyLight key;
  } cases[] = {
      {"conservatory",
       themes::kConservatory,
       [](Canvas& cv) { conservatoryShell(cv); },
       {KeySource::Window, {240, 90}}},
      {"carriage", themes::kCarriage, [](Canvas& cv) { carriageShell(cv); }, {KeySource::Lamp, {173, 120}}},
      {"bay", themes::kMorningRoom, [](Canvas& cv) { bayShell(cv); }, {KeySource::Window, {240, 140}}},
      {"cellar", themes::kCellar, [](Canvas& cv) { vaultShell(cv); }, {KeySource::Lamp, {240, 150}}},
      {"cellar by a fire", themes::kCellar, [](Canvas& cv) { vaultShell(cv); }, {KeySource::Fire, {240, 210}}},
  };
  for (const Case& c : cases) {
    // The seed comes from the case's name, so renaming a case can change the picture it measures.
    Canvas cv(960, 640, hashName(c.name));
    ambient(cv, c.theme.ambient);
    c.paint(cv);
    keyLight(cv, c.key);
    // Developing comes last, so the numbers describe the finished picture and not the raw paint.
    develop(cv);
    look::Tone t = look::tone(pixmapOf(cv));
    std::printf("%-18s luminance %5.1f  saturation %4.1f %%\n", c.name, t.luminance, t.saturation);
    EXPECT_GE(t.luminance, look::kWallLuminance[0]) << c.name;
    EXPECT_LE(t.luminance, look::kWallLuminance[1]) << c.name;
    EXPECT_GE(t.saturation, look::kWallSaturation[0]) << c.name;
    EXPECT_LE(t.saturation, look::kWallSaturation[1]) << c.name;
  }
}

TEST(LookPlaces, AQuietFloorIsMadeByItsKindAndSeedAlone) {
  struct Painted {
    std::vector<uint8_t> pixels;
    double next;  // the picture's generator after the floor
  };
  // Draws once from the canvas's generator after the floor is painted; the value shows whether the
  // floor used up any of the picture's random numbers.
  auto paint = [](QuietFloor kind, uint32_t seed, uint32_t pictureSeed) {
    Canvas cv(240, 100, pictureSeed);
    quietFloor(cv, themes::kCellar, {kind, seed}, 120, 50);
    return Painted{pixmapOf(cv).rgba, cv.rng().uniform()};
  };
  // The enum's value serves below as an index into this array, so the kinds must stand here in the
  // enum's order, starting from 0.
  const QuietFloor kinds[] = {QuietFloor::Herringbone, QuietFloor::WideBoards,  QuietFloor::Flagstones,
                              QuietFloor::Terracotta,  QuietFloor::RushMatting, QuietFloor::WornStone};
  for (QuietFloor kind : kinds) {
    int k = static_cast<int>(kind);
    // Against the first painting, the second changes the picture's seed alone and the third the
    // floor's seed alone, so a difference has one possible cause.
    Painted a = paint(kind, 7, 1), onAnotherWall = paint(kind, 7, 2), anotherRoom = paint(kind, 8, 1);
    EXPECT_EQ(a.pixels, onAnotherWall.pixels) << "floor " << k << " is the same on every wall of its room";
    EXPECT_NE(a.pixels, anotherRoom.pixels) << "floor " << k << " differs between rooms";
    // A fresh generator with the picture's seed, 1, gives its first number here. Equality means
    // the floor drew from a generator of its own, so changing a floor leaves the rest of the
    // picture as it was.
    EXPECT_EQ(a.next, Rng(1).uniform()) << "floor " << k << " moved the picture's own draws";
    // Kind 0 has no predecessor; the others are compared with the kind before them, not with all
    // the rest.
    if (k) {
      EXPECT_NE(a.pixels, paint(kinds[k - 1], 7, 1).pixels) << "floors " << k - 1 << " and " << k;
    }
  }
}

TEST(LookPlaces, SilhouettesKeepOffTheArrowsAndTheTopBarAndFrameTheCorners) {
  // Pixels: the top bar, both arrows, and the upper corners where every silhouette shows.
  struct Box {
    int x0, x1, y0, y1;
  };
  // Half-open boxes as x0, x1, y0, y1. The arrow boxes mirror each other, 960 - 104 = 856, and are
  // centred on y 320, half the picture's height.
  const Box clear[] = {{0, 960, 0, 132}, {0, 104, 284, 356}, {856, 960, 284, 356}};
  const Box framed[] = {{0, 60, 140, 260}, {900, 960, 140, 260}};
  for (Foreground kind : {Foreground::Beam, Foreground::CurtainEdge, Foreground::Leaves}) {
    Canvas cv(960, 640, 3);
    // Nothing else is painted on this canvas, so any alpha found below belongs to the silhouette.
    foreground(cv, themes::kParlour, kind, Side::Both);
    engine::Pixmap p = pixmapOf(cv);
    auto painted = [&](const Box& b) {
      // Counts a pixel with the slightest alpha, so even a soft edge reaching into a clear box
      // fails the test.
      int n = 0;
      for (int y = b.y0; y < b.y1; ++y)
        for (int x = b.x0; x < b.x1; ++x) n += p.rgba[(static_cast<size_t>(y) * p.width + x) * 4 + 3] > 0;
      return n;
    };
    for (const Box& b : clear) EXPECT_EQ(painted(b), 0) << static_cast<int>(kind) << " at x " << b.x0 << " y " << b.y0;
    // A framed box has 60 * 120 = 7200 pixels, so more than a twelfth of it must be covered; a few
    // stray pixels do not count as a frame.
    for (const Box& b : framed) EXPECT_GT(painted(b), 600) << static_cast<int>(kind) << " at x " << b.x0;
  }
}

}  // namespace
