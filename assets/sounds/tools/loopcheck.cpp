// Plays a music file looped through SDL2_mixer, as the game does, and measures the joins between passes.
// Run with SDL_AUDIODRIVER=disk SDL_DISKAUDIODELAY=0 so that it needs no sound card and no waiting.
// Usage: loopcheck MUSIC OUT.raw  — writes one pass as raw s16 stereo 44.1 kHz and prints one line a join.
#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr int kRate = 44100;
std::vector<Sint16> captured;  // interleaved stereo
size_t wanted = 0;

void Capture(void*, Uint8* stream, int len) {
  if (captured.size() >= wanted) return;
  const auto* s = reinterpret_cast<const Sint16*>(stream);
  captured.insert(captured.end(), s, s + len / 2);
}

double RmsDb(const std::vector<Sint16>& x, size_t from, size_t to, int ch) {
  double sum = 0;
  for (size_t i = from; i < to; ++i) sum += double(x[2 * i + ch]) * x[2 * i + ch];
  return 20 * std::log10(std::max(1e-9, std::sqrt(sum / double(to - from)) / 32768));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: loopcheck MUSIC OUT.raw\n");
    return 2;
  }
  if (SDL_Init(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(kRate, AUDIO_S16SYS, 2, 1024) != 0) {
    std::fprintf(stderr, "loopcheck: no audio: %s\n", Mix_GetError());
    return 1;
  }
  Mix_Music* music = Mix_LoadMUS(argv[1]);
  if (music == nullptr) {
    std::fprintf(stderr, "loopcheck: %s\n", Mix_GetError());
    return 1;
  }
  const auto pass = size_t(std::llround(Mix_MusicDuration(music) * kRate));
  wanted = 2 * (2 * pass + kRate / 2);  // two joins and a little more
  Mix_SetPostMix(Capture, nullptr);
  Mix_PlayMusic(music, -1);
  while (captured.size() < wanted) SDL_Delay(1);
  Mix_HaltMusic();
  Mix_SetPostMix(nullptr, nullptr);

  // A join is seamless when the step across it is no larger than the steps around it
  // and no run of silent frames sits at it.
  bool ok = true;
  const size_t window = kRate / 50;  // 20 ms
  for (size_t join = pass; join <= 2 * pass; join += pass) {
    for (int ch = 0; ch < 2; ++ch) {
      auto at = [&](size_t i) { return int(captured[2 * i + ch]); };
      const int step = std::abs(at(join) - at(join - 1));
      int around = 0, zeros = 0, run = 0;
      for (size_t i = join - window; i < join + window; ++i) {
        if (i != join) around = std::max(around, std::abs(at(i) - at(i - 1)));
        run = at(i) == 0 ? run + 1 : 0;
        zeros = std::max(zeros, run);
      }
      const bool good = step <= around && zeros < 32;
      ok = ok && good;
      std::printf(
          "join at %zu ch%d: first/last %d/%d, step %d (largest near it %d), zero run %d, "
          "rms last/first 10 ms %.1f/%.1f dB: %s\n",
          join, ch, at(join), at(join - 1), step, around, zeros, RmsDb(captured, join - kRate / 100, join, ch),
          RmsDb(captured, join, join + kRate / 100, ch), good ? "seamless" : "BROKEN");
    }
  }
  if (FILE* out = std::fopen(argv[2], "wb")) {
    std::fwrite(captured.data() + 2 * pass, sizeof(Sint16), 2 * pass, out);  // the second pass
    std::fclose(out);
  }
  std::printf("pass %zu samples (%.3f s)\n", pass, double(pass) / kRate);
  Mix_FreeMusic(music);
  Mix_CloseAudio();
  SDL_Quit();
  return ok ? 0 : 1;
}
