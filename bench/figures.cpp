/*
 * Turns raw samples into lines of a results table, each holding a measured value against its
 * limit. A figure starts unmeasured with only its limit text and is filled in when there is data
 * to judge. One left unfilled prints as missed, so a lack of samples never counts as a pass.
 */
#include "bench/figures.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <numeric>

namespace bench {

double mean(const std::vector<double>& v) {
  return v.empty() ? 0 : std::accumulate(v.begin(), v.end(), 0.0) / static_cast<double>(v.size());
}

// Nearest rank: for 50 samples the 99th percentile has rank 49.5, rounded up to 50, the largest.
// Sorting works on a copy, so the caller's order stays.
double percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  size_t rank = static_cast<size_t>(std::ceil(p / 100 * static_cast<double>(v.size())));
  return v[std::clamp<size_t>(rank, 1, v.size()) - 1];
}

long statusKiB(const char* field) {
  std::ifstream in("/proc/self/status");
  std::string line;
  const size_t n = std::strlen(field);
  while (std::getline(in, line)) {
    // The colon must follow at once, so a longer field name that begins the same is passed over.
    if (line.size() > n && line[n] == ':' && std::strncmp(line.c_str(), field, n) == 0)
      return std::strtol(line.c_str() + n + 1, nullptr, 10);
  }
  return -1;
}

void print(const Figure& f) {
  if (!f.measured) {
    std::printf("%-44s %14s  %-22s %14s  %s\n", f.name.c_str(), "n/a", f.limit.c_str(), "-", "MISSED (no samples)");
    return;
  }
  char ratio[48];
  std::snprintf(ratio, sizeof ratio, "%.2f %s", f.ratio, f.ratioUnit.c_str());
  std::printf("%-44s %14s  %-22s %14s  %s\n", f.name.c_str(), f.value.c_str(), f.limit.c_str(), ratio,
              f.ok ? "ok" : "MISSED");
}

Figure Figure::limitedTo(std::string name, std::string limit, std::string ratioUnit) {
  Figure f;
  f.name = std::move(name);
  f.limit = std::move(limit);
  f.ratioUnit = std::move(ratioUnit);
  return f;
}

void Figure::set(std::string measuredValue, double measuredRatio, bool within) {
  measured = true;
  value = std::move(measuredValue);
  ratio = measuredRatio;
  ok = within;
}

Figure memoryFigure(const std::string& name, std::optional<double> mib, double limitMiB) {
  char text[64];
  std::snprintf(text, sizeof text, "at most %.0f MiB", limitMiB);
  Figure f = Figure::limitedTo(name, text, "of limit");
  if (!mib) return f;
  std::snprintf(text, sizeof text, "%.2f MiB", *mib);
  f.set(text, *mib / limitMiB, *mib <= limitMiB);
  return f;
}

Figure frameFigure(const std::string& name, const std::vector<double>& samples, bool p99, double floorMs,
                   double limitF) {
  char text[64];
  std::snprintf(text, sizeof text, "at most %.2f F", limitF);
  Figure f = Figure::limitedTo(name, text, "F");
  if (samples.empty() || floorMs <= 0) return f;
  double ms = p99 ? percentile(samples, 99) : mean(samples);
  std::snprintf(text, sizeof text, "%.3f ms", ms);
  // The floor time is the unit F: 12 ms over a floor of 8 ms is 1.5 F. The unrounded ratio is
  // judged, so 1.004 misses a limit of 1 though it prints as 1.00.
  f.set(text, ms / floorMs, ms / floorMs <= limitF);
  return f;
}

}  // namespace bench
