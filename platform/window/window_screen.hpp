// The window itself: an SDL window whose own surface holds the picture at
// its place (picture_placement.hpp), kept as the window changes size or goes
// to full screen. Only what changed is drawn (picture_scaler.hpp) and handed
// to the display, rectangle by rectangle: a few changed cells cost a few
// small copies, and nothing is drawn while nothing changes, as no frame of a
// 3D renderer is redrawn whole. It shows what it is given and knows nothing
// of cells or keys.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/pixels/rasterizer.hpp"
#include "platform/window/picture_placement.hpp"
#include "platform/window/picture_scaler.hpp"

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

  // Puts the areas of the picture (0xAARRGGBB, the whole picture, row-major)
  // on the window and shows them.
  void Show(const std::uint32_t* picture, std::span<const PixelArea> areas);
  // Draws the whole window again, black around the picture, and shows it.
  void ShowAll(const std::uint32_t* picture);
  // The picture's pixels as the window holds them at its place (0xAARRGGBB).
  std::vector<std::uint32_t> ReadBack(int& width, int& height);
  void ToggleFullScreen();
  void SetTitle(const std::string& title);
  // The whole multiple the window opened at.
  int Scale() const { return scale_; }

 private:
  WindowScreen(SDL_Window* window, int width, int height, Aspect aspect, int scale)
      : window_(window), width_(width), height_(height), aspect_(aspect), scale_(scale) {}
  // The window's surface now, with the scaler for its size; null when SDL
  // has none to give.
  SDL_Surface* Surface();
  // Draws the picture's pixels of target (window pixels) into the surface.
  void Draw(SDL_Surface* surface, const std::uint32_t* picture, const PixelArea& target);

  SDL_Window* window_;
  int width_, height_;
  Aspect aspect_;
  int scale_;
  std::optional<PictureScaler> scaler_;  // for the surface's size
  int surfaceWidth_ = 0, surfaceHeight_ = 0;
  // Where the surface's pixels are not 32-bit RGB in that order, they are
  // drawn here first and converted rectangle by rectangle.
  SDL_Surface* staging_ = nullptr;
  std::vector<SDL_Rect> rects_;
};

}  // namespace platform
