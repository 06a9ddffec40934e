// The icon files the build drew: every size of the hicolor theme, square,
// with its alpha kept (see-through corners, an opaque middle), and the
// screenshots at the VGA's 720 x 400.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/png_reading.hpp"

namespace {

TEST(IconFiles, EverySizeIsSquareWithSeeThroughCornersAndAnOpaqueMiddle) {
  for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
    const std::string name = std::to_string(size) + "x" + std::to_string(size);
    int width = 0, height = 0;
    const auto pixels = test_support::ReadPng(std::string(QEL_BUILT_SHARE) + "/icons/hicolor/" + name + "/apps/qel.png", width, height);
    ASSERT_FALSE(pixels.empty()) << name;
    ASSERT_EQ(width, size);
    ASSERT_EQ(height, size);
    EXPECT_EQ(pixels.front() >> 24, 0u) << name;
    EXPECT_EQ(pixels.back() >> 24, 0u) << name;
    EXPECT_EQ(pixels[static_cast<std::size_t>(size / 2 * size + size / 2)] >> 24, 0xFFu) << name;
  }
}

TEST(IconFiles, TheScreenshotsAreTheVgasSize) {
  for (const char* name : {"titelscherm", "menu"}) {
    int width = 0, height = 0;
    const auto pixels = test_support::ReadPng(std::string(QEL_BUILT_SHARE) + "/qel/screenshots/" + name + ".png", width, height);
    ASSERT_FALSE(pixels.empty()) << name;
    EXPECT_EQ(width, 720);
    EXPECT_EQ(height, 400);
  }
}

}  // namespace
