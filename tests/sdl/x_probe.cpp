// Reads pixels of a window on the X display for the window tests.
//   x_probe grab WINDOW X Y W H > FILE      the rectangle's pixels, raw
//   x_probe changed FILE WINDOW X Y W H     prints the percentage of its pixels that differ from FILE's
// Exit status 2 on a bad call or when the window cannot be read.

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace {

struct Rect {
  int x, y, w, h;
};

std::optional<std::vector<unsigned char>> grab(const char* windowId, Rect r) {
  Display* display = XOpenDisplay(nullptr);
  if (!display) return std::nullopt;
  Window window = std::strtoul(windowId, nullptr, 0);
  XImage* image =
      XGetImage(display, window, r.x, r.y, static_cast<unsigned>(r.w), static_cast<unsigned>(r.h), AllPlanes, ZPixmap);
  std::optional<std::vector<unsigned char>> rgb;
  if (image) {
    rgb.emplace();
    for (int y = 0; y < r.h; ++y) {
      for (int x = 0; x < r.w; ++x) {
        unsigned long p = XGetPixel(image, x, y);
        rgb->push_back(static_cast<unsigned char>((p & image->red_mask) >> 16));
        rgb->push_back(static_cast<unsigned char>((p & image->green_mask) >> 8));
        rgb->push_back(static_cast<unsigned char>(p & image->blue_mask));
      }
    }
    XDestroyImage(image);
  }
  XCloseDisplay(display);
  return rgb;
}

// Two pixels differ when a channel moves by more than scaling and blending jitter would.
int percentChanged(const std::vector<unsigned char>& before, const std::vector<unsigned char>& after) {
  size_t pixels = before.size() / 3;
  size_t changed = 0;
  for (size_t i = 0; i < pixels; ++i) {
    for (size_t c = 0; c < 3; ++c) {
      if (std::abs(before[i * 3 + c] - after[i * 3 + c]) > 32) {
        ++changed;
        break;
      }
    }
  }
  return pixels ? static_cast<int>(changed * 100 / pixels) : 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::string mode = argc > 1 ? argv[1] : "";
  int first = mode == "grab" ? 2 : mode == "changed" ? 3 : 0;
  if (first == 0 || argc != first + 5) {
    std::fprintf(stderr, "usage: x_probe grab WINDOW X Y W H | changed FILE WINDOW X Y W H\n");
    return 2;
  }
  Rect r{std::atoi(argv[first + 1]), std::atoi(argv[first + 2]), std::atoi(argv[first + 3]),
         std::atoi(argv[first + 4])};
  if (r.w <= 0 || r.h <= 0) return 2;
  auto pixels = grab(argv[first], r);
  if (!pixels) {
    std::fprintf(stderr, "x_probe: cannot read window %s\n", argv[first]);
    return 2;
  }
  if (mode == "grab") {
    std::cout.write(reinterpret_cast<const char*>(pixels->data()), static_cast<std::streamsize>(pixels->size()));
    return 0;
  }
  std::ifstream in(argv[2], std::ios::binary);
  std::vector<unsigned char> before((std::istreambuf_iterator<char>(in)), {});
  if (before.size() != pixels->size()) {
    std::fprintf(stderr, "x_probe: %s holds another size of rectangle\n", argv[2]);
    return 2;
  }
  std::printf("%d\n", percentChanged(before, *pixels));
  return 0;
}
