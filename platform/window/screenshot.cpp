// Screenshot names and saving; the PNG is written by platform/pixel_files.
#include "platform/window/screenshot.hpp"

#include <cerrno>

#include "platform/pixel_files/png_file.hpp"
#include "platform/system/system_text.hpp"
#include "platform/text/dos_files.hpp"

namespace platform {

namespace {
// Builds a local-time file name and tries to write the PNG under it, moving on to the next
// numbered name while the current one is taken, for at most 99 names.
constexpr int kMaxSameSecond = 99;
}  // namespace

std::string ScreenshotName(const std::string& prefix, std::time_t when, int n) {
  std::tm local{};
  localtime_r(&when, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  std::string name = prefix;
  name.append("-").append(stamp);
  if (n > 1) name.append("-").append(std::to_string(n));
  return name.append(".png");
}

std::string SaveScreenshot(const std::string& folder, const std::string& prefix, std::span<const std::uint32_t> pixels,
                           int width, int height, std::string& error) {
  // The clock is read once, so all tries share one timestamp and only the suffix differs: none,
  // then -2, up to -99.
  const std::time_t now = std::time(nullptr);
  for (int n = 1; n <= kMaxSameSecond; ++n) {
    const std::string path = JoinPath(folder, ScreenshotName(prefix, now, n));
    const int reason = WritePng(path, pixels, width, height, PixelOrder::Argb);
    if (reason == 0) return path;
    // Only a taken name is worth another try; another failure ends the save at once.
    if (reason != EEXIST) {
      error = ReasonText(reason);
      return {};
    }
  }
  error = ReasonText(EEXIST);
  return {};
}

}  // namespace platform
