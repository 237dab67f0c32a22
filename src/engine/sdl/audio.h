#pragma once
// Music (one channel) and sound effects through SDL_mixer. Sounds are read through Files and decoded when first
// used; one that is missing or cannot be decoded is reported once and stays silent. Without an audio device the
// mixer runs on SDL's dummy driver, so sounds are still checked but nothing is heard.

#include <map>
#include <string>

#include "engine/platform.h"

typedef struct _Mix_Music Mix_Music;
struct Mix_Chunk;

namespace engine::sdl {

class SdlAudio : public Audio {
 public:
  // Opens the mixer; falls back to the dummy driver when no device opens. open() answers whether either worked.
  SdlAudio(Files& files, Reporter* reporter);
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;
  bool opened() const { return opened_; }
  bool silent() const { return silent_; }
  void setReporter(Reporter* reporter) { reporter_ = reporter; }

  void preloadMusic(const std::string& path) override;
  void playMusic(const std::string& path, bool loop) override;
  void pauseMusic() override;
  void resumeMusic() override;
  void setMusicVolume(float volume) override;
  void preloadEffect(const std::string& path) override;
  int playEffect(const std::string& path, bool loop) override;
  void setEffectsVolume(float volume) override;

  const std::string& playingMusic() const { return playing_; }
  bool musicPaused() const { return paused_; }

 private:
  struct Music {
    std::string bytes;  // the mixer streams from these bytes, so they live as long as the music
    Mix_Music* music = nullptr;
  };
  Mix_Music* music(const std::string& path);
  Mix_Chunk* effect(const std::string& path);
  void missing(const std::string& path);

  Files& files_;
  Reporter* reporter_;
  bool opened_ = false;
  bool silent_ = false;
  bool paused_ = false;
  std::string playing_;
  int effectsVolume_ = 128;
  std::map<std::string, Music> music_;
  std::map<std::string, Mix_Chunk*> effects_;  // null: reported as missing
};

}  // namespace engine::sdl
