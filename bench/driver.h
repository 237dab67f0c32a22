#pragma once
// The game on the headless platform, stepped frame by frame on a frame clock, with every frame timed the way the
// desktop loop runs it: a logic step, then a paint only when the director says the picture changed.

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "desktop/desktop_host.h"
#include "engine/sdl/clocks.h"
#include "engine/sdl/sdl_platform.h"
#include "shell/application.h"

class QXMain;

namespace bench {

// Remembers which pictures were read, so that an opening can be set against decoding just those.
class RecordingFiles : public engine::Files {
 public:
  explicit RecordingFiles(engine::Files& inner) : inner_(inner) {}
  std::optional<std::string> read(std::string_view relativePath) override;
  std::vector<std::string> takePictures();

 private:
  engine::Files& inner_;
  std::vector<std::string> pictures_;
};

// Collects what could not be loaded; the benchmark lists it and goes on.
class MissingReporter : public engine::Reporter {
 public:
  void missingAsset(std::string_view path) override { missing.insert(std::string(path)); }
  void badLabel(std::string_view text, std::string_view problem) override { ++badLabels; }
  std::set<std::string> missing;
  int badLabels = 0;
};

class Driver {
 public:
  Driver(std::filesystem::path assetRoot, std::filesystem::path storeDir);
  ~Driver();
  // Starts the game and runs it up to the title screen; false with *error set when it cannot.
  bool launch(std::string* error);

  // One frame; answers its milliseconds (logic step and, when needed, the paint).
  double frame();
  double lastFrameMs() const { return lastFrameMs_; }
  // A tap at logical (x, y) (480 x 320, origin top left), delivered at the next frame.
  void tap(float x, float y);
  // Runs frames until done() holds after one, at most limit frames; answers whether it came to hold. Every
  // frame's time goes to times when given.
  template <class Done>
  bool runUntil(Done done, int limit, std::vector<double>* times = nullptr) {
    for (int i = 0; i < limit; ++i) {
      double ms = frame();
      if (times) times->push_back(ms);
      if (done()) return true;
    }
    return false;
  }

  std::string sceneClass() const;
  bool settled() const;  // no transition running
  QXMain* game() const;  // the running game layer, if any
  engine::ImageDecoder& decoder();
  engine::Files& files() { return *recorder_; }
  RecordingFiles& recorder() { return *recorder_; }
  MissingReporter& reporter() { return reporter_; }

 private:
  std::filesystem::path assetRoot_;
  std::filesystem::path storeDir_;
  engine::sdl::FrameClock clock_;
  MissingReporter reporter_;
  engine::sdl::StderrLog log_{false};
  std::unique_ptr<desktop::DesktopHost> host_;
  std::unique_ptr<engine::sdl::SdlPlatform> platform_;
  std::unique_ptr<RecordingFiles> recorder_;
  std::unique_ptr<shell::Application> app_;
  double lastFrameMs_ = 0;
};

}  // namespace bench
