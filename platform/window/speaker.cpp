// The tone is made once: 896 Hz for a quarter of a second at a moderate
// volume, its ends faded over a millisecond so it does not click.
#include "platform/window/speaker.hpp"

#include <SDL.h>

#include <algorithm>

namespace platform {

namespace {

// Synthesises one short tone and plays it by queueing its samples on an SDL audio device. Beep
// goes through Open, which does the setup on its first call and afterwards only reports whether a
// device was obtained.
constexpr int kRate = 44100;
constexpr double kPitchHz = 1193182.0 / 1331.0;
constexpr int kToneSamples = kRate / 4;
constexpr int kFadeSamples = kRate / 1000;
constexpr Sint16 kAmplitude = 6000;

std::vector<Sint16> SquareTone() {
  std::vector<Sint16> samples(kToneSamples);
  for (int i = 0; i < kToneSamples; ++i) {
    const double cycles = i * kPitchHz / kRate;
    const bool high = cycles - static_cast<long>(cycles) < 0.5;
    // Distance to the nearer end, capped at 44: sample 22 gets 6000 * 22 / 44 = 3000, and the
    // first and last samples are 0.
    const int fade = std::min({i, kToneSamples - 1 - i, kFadeSamples});
    samples[static_cast<std::size_t>(i)] = static_cast<Sint16>((high ? kAmplitude : -kAmplitude) * fade / kFadeSamples);
  }
  return samples;
}

}  // namespace

Speaker::~Speaker() {
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  if (tried_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool Speaker::Open() {
  if (tried_) return device_ != 0;
  // Set before the attempt, so a failure is remembered and not retried at each bell.
  tried_ = true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  SDL_AudioSpec want{};
  want.freq = kRate;
  want.format = AUDIO_S16SYS;
  want.channels = 1;
  want.samples = 1024;
  SDL_AudioSpec have{};
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (device_ == 0) return false;
  tone_ = SquareTone();
  // SDL opens a device paused; queued samples would stay silent without this.
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

void Speaker::Beep() {
  if (!Open()) return;
  if (SDL_GetQueuedAudioSize(device_) > 0) return;
  SDL_QueueAudio(device_, tone_.data(), static_cast<Uint32>(tone_.size() * sizeof(Sint16)));
}

}  // namespace platform
