// The painter: paints every picture of the chosen groups on all cores and writes them under the asset folder.
//   painter --out DIR [--group NAME]...      paint groups (all when none is named)
//   painter --sheet GROUP [--sheet-out FILE] write a contact sheet of one group with its hotspots outlined and what
//                                            the game draws over its walls and close-ups laid on them
//   painter --sheet GROUP --grey             the same sheet in grey
//   painter --mock FILE                      write a mock wall-view frame of the shared pictures
//   painter --mock-shops PREFIX              write mock frames of the lose, menu, confirm and shop screens, one a
//                                            language (PREFIX_en.jpg ...)
//   painter --shells FILE                    write a sheet of the room shells
//   painter --props FILE                     write a sheet of the props and their variants
//   painter ... --records DIR                also write DIR/GROUP.txt: where each picture's props were drawn
//   painter ... --threads N                  paint on N threads (default: all cores)
//   painter ... --verbose                    a line for every picture (time and size), not only the group's
//   painter --list                           list groups and pictures
#include <atomic>
#include <chrono>
#include <cstdio>
#include <exception>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "kit/image_file.h"
#include "painter/contact_sheet.h"
#include "painter/groups.h"
#include "painter/previews.h"
#include "screens/shared/safe_areas_layout.h"
#include "screens/shops/shops_pictures.h"

namespace {

using art::Picture;
using art::PictureGroup;

struct Options {
  std::string out = "assets";
  std::vector<std::string> groups;
  std::string sheet;
  std::string sheetOut;
  std::string mock;
  std::string mockShops;
  std::string shells;
  std::string props;
  std::string records;
  unsigned threads = 0;  // 0: one a core
  bool verbose = false;
  bool list = false;
  bool grey = false;
};

bool parse(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; i++) {
    std::string a = argv[i];
    auto value = [&](std::string& into) {
      if (i + 1 >= argc) return false;
      into = argv[++i];
      return true;
    };
    std::string group;
    if (a == "--out" && value(o.out)) continue;
    if (a == "--group" && value(group)) {
      o.groups.push_back(group);
      continue;
    }
    if (a == "--sheet" && value(o.sheet)) continue;
    if (a == "--sheet-out" && value(o.sheetOut)) continue;
    if (a == "--mock" && value(o.mock)) continue;
    if (a == "--mock-shops" && value(o.mockShops)) continue;
    if (a == "--shells" && value(o.shells)) continue;
    if (a == "--props" && value(o.props)) continue;
    if (a == "--records" && value(o.records)) continue;
    std::string count;
    if (a == "--threads" && value(count)) {
      o.threads = static_cast<unsigned>(std::stoul(count));
      continue;
    }
    if (a == "--verbose") {
      o.verbose = true;
      continue;
    }
    if (a == "--grey") {
      o.grey = true;
      continue;
    }
    if (a == "--list") {
      o.list = true;
      continue;
    }
    std::fprintf(stderr, "painter: unknown or incomplete option %s\n", a.c_str());
    return false;
  }
  return true;
}

const PictureGroup* findGroup(const std::vector<PictureGroup>& all, const std::string& name) {
  for (const PictureGroup& g : all)
    if (g.name == name) return &g;
  return nullptr;
}

double millisecondsSince(std::chrono::steady_clock::time_point t) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t).count();
}

// Paints `pictures` on a pool of threads; `done` is called on the painting thread as each one finishes, with a lock
// to hold while it reports.
template <class OnDone>
bool paintAll(const std::vector<Picture>& pictures, unsigned threadCount, OnDone done,
              std::vector<std::vector<art::DrawnProp>>* drawn = nullptr) {
  std::atomic<size_t> next{0};
  std::atomic<bool> failed{false};
  std::mutex lock;
  auto worker = [&] {
    for (size_t i = next++; i < pictures.size(); i = next++) {
      auto start = std::chrono::steady_clock::now();
      try {
        art::Surface s = art::paintPicture(pictures[i], drawn ? &(*drawn)[i] : nullptr);
        double ms = millisecondsSince(start);
        done(i, std::move(s), ms, lock);
      } catch (const std::exception& e) {
        std::lock_guard<std::mutex> guard(lock);
        std::fprintf(stderr, "painter: %s: %s\n", pictures[i].path.c_str(), e.what());
        failed = true;
      }
    }
  };
  unsigned n = threadCount ? threadCount : std::max(1u, std::thread::hardware_concurrency());
  std::vector<std::thread> threads;
  for (unsigned t = 0; t < n; t++) threads.emplace_back(worker);
  for (std::thread& t : threads) t.join();
  return !failed;
}

// GROUP.txt, one line a drawn prop: picture, model ("fitted" for a room's own design), depth and box in units,
// tab-separated; beside it GROUP.matches.txt, one line a member of a colour match: picture, set, member, role, box.
bool writeRecords(const std::string& records, const std::string& group, const std::vector<Picture>& pictures,
                  const std::vector<std::vector<art::DrawnProp>>& drawn) {
  bool ok = true;
  for (bool matches : {false, true}) {
    const std::string path = records + "/" + group + (matches ? ".matches.txt" : ".txt");
    FILE* f = std::fopen(path.c_str(), "w");
    if (!f) {
      std::fprintf(stderr, "painter: cannot write %s\n", path.c_str());
      return false;
    }
    for (size_t i = 0; i < pictures.size(); i++)
      for (const art::DrawnProp& d : drawn[i]) {
        const art::Rect& b = d.box;
        if (matches && !d.matchSet.empty())
          std::fprintf(f, "%s\t%s\t%s\t%s\t%.1f %.1f %.1f %.1f\n", pictures[i].path.c_str(), d.matchSet.c_str(),
                       d.model.c_str(), d.role.c_str(), b.x, b.y, b.w, b.h);
        if (!matches && d.matchSet.empty())
          std::fprintf(f, "%s\t%s\t%d\t%.1f %.1f %.1f %.1f\n", pictures[i].path.c_str(),
                       d.model.empty() ? "fitted" : d.model.c_str(), d.depth, b.x, b.y, b.w, b.h);
      }
    ok = std::fclose(f) == 0 && ok;
  }
  return ok;
}

bool paintGroup(const PictureGroup& g, const std::string& out, const std::string& records, unsigned threads,
                bool verbose) {
  std::vector<Picture> pictures = g.pictures();
  std::vector<std::vector<art::DrawnProp>> drawn(pictures.size());
  auto start = std::chrono::steady_clock::now();
  size_t finished = 0, bytes = 0;
  double slowestMs = 0;
  std::string slowest;
  bool ok = paintAll(
      pictures, threads,
      [&](size_t i, art::Surface s, double ms, std::mutex& lock) {
        const Picture& p = pictures[i];
        std::string path = out + "/" + p.path;
        size_t size = p.isJpeg() ? art::writeJpeg(s.get(), path) : art::writePng(s.get(), path);
        std::lock_guard<std::mutex> guard(lock);
        bytes += size;
        ++finished;
        if (ms > slowestMs) {
          slowestMs = ms;
          slowest = p.path;
        }
        if (verbose)
          std::printf("  %s %2zu/%zu %-48s %4dx%-4d %6.0f ms %5zu KB\n", g.name.c_str(), finished, pictures.size(),
                      p.path.c_str(), p.width, p.height, ms, size / 1024);
      },
      &drawn);
  if (ok && !records.empty()) ok = writeRecords(records, g.name, pictures, drawn);
  std::printf("painted %s: %zu pictures, %zu KB, %.0f ms (slowest %s, %.0f ms)\n", g.name.c_str(), finished,
              bytes / 1024, millisecondsSince(start), slowest.c_str(), slowestMs);
  return ok;
}

// What the game draws over a group's walls and close-ups: the shared covers and the group's own arrows.
std::vector<art::Cover> covers(const std::vector<Picture>& group) {
  namespace safe = art::safe_areas;
  std::vector<art::Cover> out;
  auto add = [&](const Picture& p, double x, double y, bool mirrored) {
    out.push_back({art::paintPicture(p), x, y, mirrored});
  };
  for (const safe::Overlay& o : safe::kOverlays)
    for (const Picture& p : art::sharedPictures())
      if (p.path == o.file) add(p, o.x, o.y, false);
  const Picture* left = nullptr;
  const Picture* right = nullptr;
  for (const Picture& p : group) {
    if (p.path.find("leftarrow") != std::string::npos) left = &p;
    if (p.path.find("rightarrow") != std::string::npos) right = &p;
  }
  if (left) add(*left, safe::kLeftArrowX, safe::kArrowY, false);
  if (right) {
    add(*right, safe::kRightArrowX, safe::kArrowY, false);
  } else if (left) {
    add(*left, safe::kMirroredArrowX, safe::kArrowY, true);
  }
  return out;
}

bool sheet(const PictureGroup& g, const std::string& path, unsigned threads, bool grey) {
  std::vector<Picture> pictures = g.pictures();
  std::vector<art::PaintedPicture> painted(pictures.size());
  bool ok = paintAll(pictures, threads, [&](size_t i, art::Surface s, double, std::mutex&) {
    painted[i] = {&pictures[i], std::move(s)};
  });
  if (!ok) return false;
  art::writeContactSheet(painted, "Latchkey pictures: " + g.name, path, 4, {covers(pictures), grey});
  std::printf("contact sheet %s\n", path.c_str());
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  if (!parse(argc, argv, o)) return 2;
  std::vector<PictureGroup> all = art::allGroups();
  try {
    if (o.list) {
      for (const PictureGroup& g : all)
        for (const Picture& p : g.pictures())
          std::printf("%s %s %dx%d\n", g.name.c_str(), p.path.c_str(), p.width, p.height);
      return 0;
    }
    if (!o.props.empty()) return art::writePropSheet(o.props) ? 0 : 1;
    if (!o.shells.empty()) return art::writeShellSheet(o.shells) ? 0 : 1;
    if (!o.mock.empty()) return art::writeMockFrame(o.mock) ? 0 : 1;
    if (!o.mockShops.empty()) return art::writeShopMockFrames(o.mockShops) ? 0 : 1;
    if (!o.sheet.empty()) {
      const PictureGroup* g = findGroup(all, o.sheet);
      if (!g) {
        std::fprintf(stderr, "painter: no group %s\n", o.sheet.c_str());
        return 2;
      }
      return sheet(*g, o.sheetOut.empty() ? "sheet-" + o.sheet + ".jpg" : o.sheetOut, o.threads, o.grey) ? 0 : 1;
    }
    bool ok = true;
    for (const PictureGroup& g : all) {
      bool wanted = o.groups.empty();
      for (const std::string& name : o.groups) wanted = wanted || name == g.name;
      if (wanted) ok = paintGroup(g, o.out, o.records, o.threads, o.verbose) && ok;
    }
    for (const std::string& name : o.groups)
      if (!findGroup(all, name)) {
        std::fprintf(stderr, "painter: no group %s\n", name.c_str());
        ok = false;
      }
    return ok ? 0 : 1;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "painter: %s\n", e.what());
    return 1;
  }
}
