#pragma once
// Turning samples into the printed figures: statistics, resident memory, and one line a figure.

#include <optional>
#include <string>
#include <vector>

namespace bench {

double mean(const std::vector<double>& v);
double percentile(std::vector<double> v, double p);  // nearest rank; 0 for no samples

// Kibibytes from /proc/self/status for a field such as "VmHWM" or "VmRSS"; -1 when it cannot be read.
long statusKiB(const char* field);

// One printed figure: measured against a limit; "n/a" when nothing was measured.
struct Figure {
  std::string name;
  bool measured = false;
  std::string value;  // as measured, with its unit
  std::string limit;  // the floor or limit it is held to
  double ratio = 0;   // measured over floor
  std::string ratioUnit;
  bool ok = false;

  static Figure limitedTo(std::string name, std::string limit, std::string ratioUnit);
  void set(std::string measuredValue, double measuredRatio, bool within);
};

void print(const Figure& f);

// Resident memory in MiB against a limit; nullopt when it could not be read.
Figure memoryFigure(const std::string& name, std::optional<double> mib, double limitMiB);

// A frame figure in multiples of F, the bare blit floor.
Figure frameFigure(const std::string& name, const std::vector<double>& samples, bool p99, double floorMs,
                   double limitF);

}  // namespace bench
