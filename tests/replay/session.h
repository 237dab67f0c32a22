#pragma once
// One process's share of a script: the game on a headless platform with a virtual clock, driven by the script's
// commands from a given one up to its end or the next restart.

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "desktop/desktop_host.h"
#include "engine/sdl/clocks.h"
#include "engine/sdl/sdl_platform.h"
#include "shell/application.h"
#include "tests/replay/script.h"

class QXMain;

namespace replay {

// A failed check; the message reads "expected ..., got ...".
struct Failure {
  std::string message;
};

// Problems the game reports while it runs; the next frame check turns the first into a failure.
class FailingReporter : public engine::Reporter {
 public:
  void missingAsset(std::string_view path) override;
  void badLabel(std::string_view text, std::string_view problem) override;
  void throwIfAny();

 private:
  std::vector<std::string> problems_;
};

struct Outcome {
  enum Kind { kDone, kRestart, kFailed } kind = kDone;
  size_t next = 0;      // kRestart: the command after the restart
  int line = 0;         // kFailed: the script line
  std::string message;  // kFailed
};

class Session {
 public:
  Session(const Script& script, std::filesystem::path assetRoot, std::filesystem::path storeDir);
  ~Session();
  // Runs commands[from...]. A session that starts after a restart first launches again.
  Outcome run(size_t from);
  // Reports the line about to run (for a crash, the parent knows where).
  void setProgress(std::function<void(int line)> progress) { progress_ = std::move(progress); }
  // One command, for a program that drives the game itself; a failed check throws Failure.
  void execute(const Command& c);
  // The running game scene; throws Failure when another scene runs.
  ::QXMain& game();
  // The known crossings of a label over its panel that this session saw.
  const std::set<std::string>& knownCrossingsSeen() const { return knownCrossingsSeen_; }

 private:
  void settingsBefore(size_t upTo);
  void launch();
  void ensureLaunched();
  void frames(int count);
  void frame();
  void touch(float x, float y);
  void tapAt(float x, float y, bool twice);
  void checkLabels();
  std::string languageName() const;
  void checkRoomRules();
  void expect(const Command& c);
  void monkey(uint64_t seed, int taps);
  engine::Vec2 slotCentre(int item);

  const Script& script_;
  std::filesystem::path assetRoot_;
  std::filesystem::path storeDir_;
  std::function<void(int)> progress_;
  // Frames run since launch, and the last few touches with the frame each came in, for a broken rule's report.
  struct Touch {
    long frame;
    float x, y;
  };
  long frameCount_ = 0;
  std::deque<Touch> lastTouches_;
  int language_ = 0;
  std::set<std::string> knownCrossingsSeen_;
  int width_ = 960;
  int height_ = 640;
  engine::sdl::FrameClock clock_;
  FailingReporter reporter_;
  engine::sdl::StderrLog log_{false};
  std::unique_ptr<desktop::DesktopHost> host_;
  std::unique_ptr<engine::sdl::SdlPlatform> platform_;
  std::unique_ptr<shell::Application> app_;
};

}  // namespace replay
