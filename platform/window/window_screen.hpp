// The window itself: an SDL window with a renderer, the picture as a
// texture updated row by row, and its placement (picture_placement.hpp)
// kept as the window changes size or goes to full screen. It shows what it
// is given and knows nothing of cells or keys.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/window/picture_placement.hpp"

namespace platform {

class WindowScreen {
 public:
  // Opens a window for a picture of width x height at scale, or at the
  // largest whole multiple that fits the screen when scale is 0 or larger
  // than that; null with a reason in error.
  static std::unique_ptr<WindowScreen> Open(const std::string& title, int width, int height, int scale, Aspect aspect,
                                            std::string& error);
  ~WindowScreen();
  WindowScreen(const WindowScreen&) = delete;
  WindowScreen& operator=(const WindowScreen&) = delete;

  // Copies pixel rows [firstRow, lastRow] of the picture (pixels: the whole
  // picture, row-major) into the window's texture.
  void Upload(const std::uint32_t* pixels, int firstRow, int lastRow);
  // Draws the picture at its place and shows it.
  void Show();
  // The picture's pixels as the window holds them at its place.
  std::vector<std::uint32_t> ReadBack(int& width, int& height);
  void ToggleFullScreen();
  void SetTitle(const std::string& title);
  Uint32 Id() const { return SDL_GetWindowID(window_); }
  // The whole multiple the window opened at.
  int Scale() const { return scale_; }

 private:
  WindowScreen(SDL_Window* window, SDL_Renderer* renderer, SDL_Texture* picture, int width, int height, Aspect aspect,
               int scale)
      : window_(window),
        renderer_(renderer),
        picture_(picture),
        width_(width),
        height_(height),
        aspect_(aspect),
        scale_(scale) {}
  // Draws the picture at its place (without showing it); the place drawn.
  Placement Draw();
  // The enlarged picture for a 4:3 placement, made again when its scale changes.
  SDL_Texture* Prescaled(int prescale);

  SDL_Window* window_;
  SDL_Renderer* renderer_;
  SDL_Texture* picture_;
  SDL_Texture* prescaled_ = nullptr;
  int prescaledScale_ = 0;
  int width_, height_;
  Aspect aspect_;
  int scale_;
};

}  // namespace platform
