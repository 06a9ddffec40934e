// The PC speaker's bell: a short square-wave tone at the pitch the BIOS beeped
// with (its timer divisor 1331, about 896 Hz), played through SDL audio. The
// audio device is opened at the first bell, so a program that never rings
// pays nothing; without audio the bell is silent.
#pragma once

#include <SDL_audio.h>

#include <vector>

namespace platform {

class Speaker {
 public:
  Speaker() = default;
  ~Speaker();
  Speaker(const Speaker&) = delete;
  Speaker& operator=(const Speaker&) = delete;

  // Sounds the tone; a bell while one still sounds is not queued behind it.
  void Beep();

 private:
  bool Open();

  SDL_AudioDeviceID device_ = 0;
  bool tried_ = false;
  std::vector<Sint16> tone_;
};

}  // namespace platform
