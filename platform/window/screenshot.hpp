// Screenshots: the picture saved as a PNG named by the date and time it was
// taken ("qel-20240131-235959.png"), in a given folder, never over a file
// that is there ("-2", "-3", ... are added).
#pragma once

#include <cstdint>
#include <ctime>
#include <span>
#include <string>

namespace platform {

// The file name for a screenshot taken at `when` (local time), the n-th of
// that second (from 1).
std::string ScreenshotName(const std::string& prefix, std::time_t when, int n);

// Saves pixels (0xAARRGGBB) in folder; the path written, or empty with a
// Dutch reason in error.
std::string SaveScreenshot(const std::string& folder, const std::string& prefix, std::span<const std::uint32_t> pixels,
                           int width, int height, std::string& error);

}  // namespace platform
