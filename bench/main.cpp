// The benchmark: frame times, room openings and memory of the real game on the headless software renderer at
// 960 x 640, each held against a floor measured in the same run. It measures and prints; it never fails a build.
// Usage: bench [--quick]   (--quick: a few iterations only, to show that every figure still comes out)

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "bench/driver.h"
#include "bench/figures.h"
#include "bench/scenarios.h"
#include "engine/sdl/blit_floor.h"
#include "shell/qxmain.h"

namespace fs = std::filesystem;

namespace {

struct Counts {
  int floorIterations = 2000;
  int stillFrames = 600;
  int slides = 4;
  int visits = 200;
};

struct Results {
  bench::RoomSamples wall;
  std::vector<double> transitions;
  std::vector<double> builds;               // of those, the frames that built the room select
  std::vector<std::vector<double>> byKind;  // the transition frames of each kind, 1 to 10
  std::vector<bench::Opening> openings;
  long peakKiB = -1;
  std::vector<double> visitKiB;  // resident memory after each visit
  int visitsMade = 0;
  size_t lap = 1;  // visits in one round of the rooms
};

fs::path assetRoot() {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  return (ec ? fs::current_path() : exe.parent_path()) / "assets";
}

// Opens every page's room once, plays its wall, and leaves; then the visits, then the transitions 1 to 10.
void run(bench::Driver& driver, const std::vector<int>& rooms, const Counts& counts, Results& r) {
  if (!bench::enterSelect(driver)) {
    std::printf("note: the room select did not come up (at %s)\n", driver.sceneClass().c_str());
    return;
  }
  for (int room : rooms) {
    bench::Opening opening;
    if (!bench::openRoom(driver, room, &opening)) {
      std::printf("note: room %d did not open (at %s)\n", room, driver.sceneClass().c_str());
      continue;
    }
    r.openings.push_back(opening);
    bench::playWall(driver, counts.stillFrames, counts.slides, r.wall);
    if (!bench::leaveRoom(driver, nullptr)) std::printf("note: room %d was not left for the room select\n", room);
  }
  r.peakKiB = bench::statusKiB("VmHWM");

  r.lap = std::max<size_t>(rooms.size(), 1);
  for (int v = 0; v < counts.visits && !rooms.empty(); ++v) {
    int room = rooms[static_cast<size_t>(v) % rooms.size()];
    if (!bench::openRoom(driver, room, nullptr)) break;
    bench::idle(driver, 10);
    if (!bench::leaveRoom(driver, nullptr)) break;
    ++r.visitsMade;
    r.visitKiB.push_back(static_cast<double>(bench::statusKiB("VmRSS")));
  }

  // The pause menu's way out draws its effect from this range; one kind at a time.
  const int start = QXMain::replaceSenceStart;
  const int end = QXMain::replaceSenceEnd;
  for (int kind = 1; kind <= 10 && !rooms.empty(); ++kind) {
    QXMain::replaceSenceStart = QXMain::replaceSenceEnd = kind;
    if (!bench::openRoom(driver, rooms[static_cast<size_t>(kind) % rooms.size()], nullptr)) break;
    bench::idle(driver, 10);
    std::vector<double> frames;
    if (!bench::leaveRoom(driver, &frames, &r.builds)) break;
    r.transitions.insert(r.transitions.end(), frames.begin(), frames.end());
    r.byKind.push_back(std::move(frames));
  }
  QXMain::replaceSenceStart = start;
  QXMain::replaceSenceEnd = end;
}

void report(const Results& r, double floorMs, const Counts& counts) {
  using bench::Figure;
  bench::print(bench::frameFigure("still wall view, mean frame", r.wall.still, false, floorMs, 0.25));
  bench::print(bench::frameFigure("wall slide, 99th percentile frame", r.wall.slide, true, floorMs, 3));
  bench::print(bench::frameFigure("fade, 99th percentile frame", r.wall.fade, true, floorMs, 3));
  bench::print(bench::frameFigure("transitions 1 to 10, 99th percentile frame", r.transitions, true, floorMs, 6));

  Figure open = Figure::limitedTo("opening a room / serial decode (worst room)", "at most 1.00 x", "x");
  for (const bench::Opening& o : r.openings) {
    if (o.decoded == 0 || o.serialDecodeMs <= 0) continue;  // nothing painted yet to set it against
    double ratio = o.ms / o.serialDecodeMs;
    if (open.measured && ratio <= open.ratio) continue;
    char text[96];
    std::snprintf(text, sizeof text, "%.1f/%.1f ms", o.ms, o.serialDecodeMs);
    open.set(text, ratio, ratio <= 1.0);
  }
  bench::print(open);

  auto mib = [](long kib) { return kib < 0 ? std::nullopt : std::optional<double>(static_cast<double>(kib) / 1024); };
  bench::print(bench::memoryFigure("peak resident memory over the pages' rooms", mib(r.peakKiB), 128));
  // Resident memory wanders with each room's own pictures; the median of a round of visits to every room is steady,
  // so growth is the last round's median over the first round's.
  std::optional<double> growth;
  const size_t lap = std::min(r.lap, r.visitKiB.size());
  if (lap > 0 && std::find(r.visitKiB.begin(), r.visitKiB.end(), -1.0) == r.visitKiB.end()) {
    std::vector<double> first(r.visitKiB.begin(), r.visitKiB.begin() + static_cast<long>(lap));
    std::vector<double> last(r.visitKiB.end() - static_cast<long>(lap), r.visitKiB.end());
    growth = (bench::percentile(last, 50) - bench::percentile(first, 50)) / 1024;  // may be below zero
  }
  bench::print(bench::memoryFigure("resident growth over " + std::to_string(counts.visits) + " visits (round medians)",
                                   growth, 2));

  for (const bench::Opening& o : r.openings)
    std::printf("  room %d opened in %.1f ms; it read %d pictures, %d of which decode one after another in %.1f ms\n",
                o.room, o.ms, o.pictures, o.decoded, o.serialDecodeMs);
  if (!r.builds.empty() && floorMs > 0) {
    // The frame that builds the room select decodes its pictures; the frames after it only draw.
    std::vector<double> drawing = r.transitions;
    for (double b : r.builds) drawing.erase(std::find(drawing.begin(), drawing.end(), b));
    std::printf(
        "  transitions: the %zu frames that build the room select take %.1f ms at most (%.2f F); the 99th "
        "percentile of the %zu frames after them is %.2f F\n",
        r.builds.size(), bench::percentile(r.builds, 100), bench::percentile(r.builds, 100) / floorMs, drawing.size(),
        bench::percentile(drawing, 99) / floorMs);
  }
  if (floorMs > 0) {
    std::printf("  transitions by kind, 99th percentile and longest frame in F:");
    for (size_t k = 0; k < r.byKind.size(); ++k)
      std::printf(" %zu: %.2f/%.2f", k + 1, bench::percentile(r.byKind[k], 99) / floorMs,
                  bench::percentile(r.byKind[k], 100) / floorMs);
    std::printf("\n");
  }
  std::printf("  frames: %zu still, %zu slide, %zu fade, %zu transition; %d of %d visits made\n", r.wall.still.size(),
              r.wall.slide.size(), r.wall.fade.size(), r.transitions.size(), r.visitsMade, counts.visits);
}

}  // namespace

int main(int argc, char** argv) {
  Counts counts;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--quick") == 0) {
      counts = {20, 10, 1, 2};
    } else {
      std::fprintf(stderr, "usage: bench [--quick]\n");
      return 2;
    }
  }
  // The floor first, while the game has not started SDL.
  const double floorMs = engine::sdl::measureBlitFloor(960, 640, counts.floorIterations);
  std::printf("F = %.3f ms (bare SDL, software renderer, 960 x 640: one opaque and one translucent copy, mean of %d)\n",
              floorMs, counts.floorIterations);

  std::string pattern = (fs::temp_directory_path() / "latchkey-bench-XXXXXX").string();
  if (!mkdtemp(pattern.data())) pattern.clear();
  Results results;
  std::vector<int> rooms;
  {
    bench::Driver driver(assetRoot(), pattern.empty() ? fs::temp_directory_path() : fs::path(pattern));
    std::string error;
    if (!pattern.empty() && driver.launch(&error)) {
      rooms = bench::roomsOfPages();
      std::printf("rooms of the select pages in this build:");
      for (int room : rooms) std::printf(" %d", room);
      std::printf("\n");
      run(driver, rooms, counts, results);
    } else {
      std::printf("note: the game did not start: %s\n", pattern.empty() ? "no store folder" : error.c_str());
    }
    report(results, floorMs, counts);
    const auto& missing = driver.reporter().missing;
    std::printf("missing assets: %zu\n", missing.size());
    for (const std::string& path : missing) std::printf("  %s\n", path.c_str());
  }
  std::error_code ignored;
  if (!pattern.empty()) fs::remove_all(pattern, ignored);
  return 0;
}
