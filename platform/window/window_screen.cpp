// The window's drawing, on the window's own surface: on X11 shared memory
// that the X server copies from rectangle by rectangle, elsewhere whatever
// SDL gives (a texture on a renderer where the system has no such surface).
#include "platform/window/window_screen.hpp"

#include <algorithm>
#include <cstring>

namespace platform {

namespace {

// Room kept free on the screen for the window's frame and title bar.
constexpr int kFrameRoom = 64;

std::string SdlReason() { return std::string("SDL: ") + SDL_GetError(); }

// True when the surface's pixels are 0x??RRGGBB words, as the picture's are.
bool TakesPicturePixels(const SDL_Surface* surface) {
  const SDL_PixelFormat* f = surface->format;
  return f->BytesPerPixel == 4 && f->Rmask == 0x00FF0000u && f->Gmask == 0x0000FF00u && f->Bmask == 0x000000FFu &&
         surface->pitch % 4 == 0;
}

SDL_Rect RectOf(const PixelArea& area) { return {area.x, area.y, area.width, area.height}; }

}  // namespace

std::unique_ptr<WindowScreen> WindowScreen::Open(const std::string& title, int width, int height, int scale,
                                                 Aspect aspect, std::string& error) {
  // At most the largest whole multiple that fits the screen, as far as its size can be told.
  SDL_Rect usable{0, 0, 0, 0};
  if (SDL_GetDisplayUsableBounds(0, &usable) == 0) {
    const int fits = LargestScale(usable.w, usable.h - kFrameRoom, width, height, aspect);
    scale = scale <= 0 ? fits : std::min(scale, fits);
  } else if (scale <= 0) {
    scale = 1;
  }
  int windowWidth = 0;
  int windowHeight = 0;
  WindowSizeFor(scale, width, height, aspect, windowWidth, windowHeight);
  // On X11 the window's surface is shared memory the server copies from
  // where told; SDL's own choice there would be a 3D renderer's texture,
  // drawn whole at every update (a software renderer's whole frame where
  // the machine has no GPU).
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver != nullptr && std::strcmp(driver, "x11") == 0) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
  SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, windowWidth,
                                        windowHeight, SDL_WINDOW_RESIZABLE);
  if (window == nullptr) {
    error = SdlReason();
    return nullptr;
  }
  SDL_SetWindowMinimumSize(window, width / 4, height / 4);
  std::unique_ptr<WindowScreen> screen(new WindowScreen(window, width, height, aspect, scale));
  if (screen->Surface() == nullptr) {
    error = SdlReason();
    return nullptr;
  }
  return screen;
}

WindowScreen::~WindowScreen() {
  if (staging_ != nullptr) SDL_FreeSurface(staging_);
  SDL_DestroyWindow(window_);
}

SDL_Surface* WindowScreen::Surface() {
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (surface == nullptr) return nullptr;
  if (!scaler_ || surface->w != surfaceWidth_ || surface->h != surfaceHeight_) {
    surfaceWidth_ = surface->w;
    surfaceHeight_ = surface->h;
    scaler_.emplace(width_, height_, PlacePicture(surface->w, surface->h, width_, height_, aspect_),
                    aspect_ == Aspect::FourThree);
    if (staging_ != nullptr) SDL_FreeSurface(staging_);
    staging_ = nullptr;
    if (!TakesPicturePixels(surface)) {
      staging_ = SDL_CreateRGBSurfaceWithFormat(0, surface->w, surface->h, 32, SDL_PIXELFORMAT_ARGB8888);
    }
  }
  return surface;
}

void WindowScreen::Draw(SDL_Surface* surface, const std::uint32_t* picture, const PixelArea& target) {
  SDL_Surface* into = staging_ != nullptr ? staging_ : surface;
  if (SDL_MUSTLOCK(into) && SDL_LockSurface(into) != 0) return;
  scaler_->Draw(picture, target, static_cast<std::uint32_t*>(into->pixels), into->pitch / 4);
  if (SDL_MUSTLOCK(into)) SDL_UnlockSurface(into);
  if (staging_ != nullptr) {
    SDL_Rect rect = RectOf(target);
    SDL_BlitSurface(staging_, &rect, surface, &rect);
  }
}

void WindowScreen::Show(const std::uint32_t* picture, std::span<const PixelArea> areas) {
  SDL_Surface* surface = Surface();
  if (surface == nullptr || (staging_ == nullptr && !TakesPicturePixels(surface))) return;
  rects_.clear();
  for (const PixelArea& area : areas) {
    const PixelArea target = scaler_->Target(area);
    if (target.width <= 0) continue;
    Draw(surface, picture, target);
    rects_.push_back(RectOf(target));
  }
  if (!rects_.empty()) SDL_UpdateWindowSurfaceRects(window_, rects_.data(), static_cast<int>(rects_.size()));
}

void WindowScreen::ShowAll(const std::uint32_t* picture) {
  SDL_Surface* surface = Surface();
  if (surface == nullptr || (staging_ == nullptr && !TakesPicturePixels(surface))) return;
  SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
  const Placement& place = scaler_->Place();
  Draw(surface, picture, {place.x, place.y, place.width, place.height});
  SDL_UpdateWindowSurface(window_);
}

std::vector<std::uint32_t> WindowScreen::ReadBack(int& width, int& height) {
  SDL_Surface* surface = Surface();
  if (surface == nullptr) return {};
  const Placement& place = scaler_->Place();
  width = place.width;
  height = place.height;
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return {};
  const auto* from = static_cast<const std::uint8_t*>(surface->pixels) +
                     static_cast<std::ptrdiff_t>(place.y) * surface->pitch + place.x * surface->format->BytesPerPixel;
  const int converted = SDL_ConvertPixels(width, height, surface->format->format, from, surface->pitch,
                                          SDL_PIXELFORMAT_ARGB8888, pixels.data(),
                                          width * static_cast<int>(sizeof(std::uint32_t)));
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  if (converted != 0) pixels.clear();
  return pixels;
}

void WindowScreen::ToggleFullScreen() {
  const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void WindowScreen::SetTitle(const std::string& title) { SDL_SetWindowTitle(window_, title.c_str()); }

}  // namespace platform
