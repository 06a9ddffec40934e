// The window's drawing: the picture texture copied with nearest-neighbour
// scaling to a square-pixel place; for 4:3 first enlarged by a whole
// multiple into a second texture, which is then smoothed to its place.
#include "platform/window/window_screen.hpp"

#include <algorithm>

namespace platform {

namespace {

// Room kept free on the screen for the window's frame and title bar.
constexpr int kFrameRoom = 64;

// SDL keeps just its latest error message, so this has to be called straight after the failing
// call, before any further SDL call can replace it.
std::string SdlReason() { return std::string("SDL: ") + SDL_GetError(); }

}  // namespace

std::unique_ptr<WindowScreen> WindowScreen::Open(const std::string& title, int width, int height, int scale,
                                                 Aspect aspect, std::string& error) {
  // At most the largest whole multiple that fits the screen, as far as its size can be told.
  SDL_Rect usable{0, 0, 0, 0};
  // Display 0 is measured, and the scale is settled before the window exists. A usable height of
  // 1040 leaves 976 for the picture once the frame's room is taken off; a requested scale above
  // the result is lowered to it.
  if (SDL_GetDisplayUsableBounds(0, &usable) == 0) {
    const int fits = LargestScale(usable.w, usable.h - kFrameRoom, width, height, aspect);
    scale = scale <= 0 ? fits : std::min(scale, fits);
  } else if (scale <= 0) {
    // With the screen's size unknown a positive request stands unchecked, and "largest that fits"
    // falls back to 1.
    scale = 1;
  }
  int windowWidth = 0;
  int windowHeight = 0;
  WindowSizeFor(scale, width, height, aspect, windowWidth, windowHeight);
  SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, windowWidth,
                                        windowHeight, SDL_WINDOW_RESIZABLE);
  if (window == nullptr) {
    error = SdlReason();
    return nullptr;
  }
  // A 720 x 400 picture can be shrunk to 180 x 100 and no further.
  SDL_SetWindowMinimumSize(window, width / 4, height / 4);
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_TARGETTEXTURE);
  // The first attempt insists on render targets, which the 4:3 enlargement draws into; the
  // software renderer is the fallback.
  if (renderer == nullptr) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  // A missing renderer gives a null picture too, so one branch below handles both failures.
  SDL_Texture* picture = renderer == nullptr ? nullptr
                                             : SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                                                 SDL_TEXTUREACCESS_STREAMING, width, height);
  if (picture == nullptr) {
    // The reason is fetched before the clean-up, whose SDL calls could overwrite it.
    error = SdlReason();
    if (renderer != nullptr) SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    return nullptr;
  }
  SDL_SetTextureScaleMode(picture, SDL_ScaleModeNearest);
  // The constructor is private, so make_unique cannot reach it. From here the object owns all
  // three handles; until here each failure path frees them itself.
  return std::unique_ptr<WindowScreen>(new WindowScreen(window, renderer, picture, width, height, aspect, scale));
}

// Textures go before their renderer and the renderer before its window: destroying a renderer
// frees its textures, so the reverse order would free them twice.
WindowScreen::~WindowScreen() {
  if (prescaled_ != nullptr) SDL_DestroyTexture(prescaled_);
  SDL_DestroyTexture(picture_);
  SDL_DestroyRenderer(renderer_);
  SDL_DestroyWindow(window_);
}

void WindowScreen::Upload(const std::uint32_t* pixels, int firstRow, int lastRow) {
  // lastRow is inclusive, hence the + 1. For rows 16 to 31 of a picture 720 wide, the rectangle is
  // 16 high and the source starts at pixel 11520.
  const SDL_Rect rows{0, firstRow, width_, lastRow - firstRow + 1};
  SDL_UpdateTexture(picture_, &rows, pixels + static_cast<std::ptrdiff_t>(firstRow) * width_,
                    width_ * static_cast<int>(sizeof(std::uint32_t)));
}

SDL_Texture* WindowScreen::Prescaled(int prescale) {
  // Reused while the multiple stays the same. After a failed creation the pointer is null, so the
  // next call tries again.
  if (prescaled_ != nullptr && prescaledScale_ == prescale) return prescaled_;
  if (prescaled_ != nullptr) SDL_DestroyTexture(prescaled_);
  prescaled_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width_ * prescale,
                                 height_ * prescale);
  prescaledScale_ = prescale;
  if (prescaled_ != nullptr) SDL_SetTextureScaleMode(prescaled_, SDL_ScaleModeLinear);
  return prescaled_;
}

Placement WindowScreen::Draw() {
  int areaWidth = 0;
  int areaHeight = 0;
  // The size is asked anew at each draw, so resizing and full screen need no bookkeeping here.
  SDL_GetRendererOutputSize(renderer_, &areaWidth, &areaHeight);
  const Placement place = PlacePicture(areaWidth, areaHeight, width_, height_, aspect_);
  const SDL_Rect target{place.x, place.y, place.width, place.height};
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_Texture* large = aspect_ == Aspect::FourThree ? Prescaled(place.prescale) : nullptr;
  if (large != nullptr && SDL_SetRenderTarget(renderer_, large) == 0) {
    SDL_RenderCopy(renderer_, picture_, nullptr, nullptr);
    // The target must return to the window before the second copy, or the texture would be drawn
    // onto itself.
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderCopy(renderer_, large, nullptr, &target);
  } else {
    // Without a second texture the picture is stretched straight to its place.
    SDL_RenderCopy(renderer_, picture_, nullptr, &target);
  }
  return place;
}

void WindowScreen::Show() {
  Draw();
  SDL_RenderPresent(renderer_);
}

std::vector<std::uint32_t> WindowScreen::ReadBack(int& width, int& height) {
  // Drawn afresh and read before presenting, since the back buffer's contents are undefined after
  // a present.
  const Placement place = Draw();
  width = place.width;
  height = place.height;
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  const SDL_Rect area{place.x, place.y, width, height};
  if (SDL_RenderReadPixels(renderer_, &area, SDL_PIXELFORMAT_ARGB8888, pixels.data(),
                           width * static_cast<int>(sizeof(std::uint32_t))) != 0) {
    // On failure the result is empty, though width and height still hold the place's size.
    pixels.clear();
  }
  SDL_RenderPresent(renderer_);
  return pixels;
}

void WindowScreen::ToggleFullScreen() {
  const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void WindowScreen::SetTitle(const std::string& title) { SDL_SetWindowTitle(window_, title.c_str()); }

}  // namespace platform
