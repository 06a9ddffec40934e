// The size a terminal's picture shows after a request to grow, from the
// cells and pixels it tells before and after: a terminal that claims rows
// its pixels did not gain is taken at its pixels, one that tells no pixels
// at its word.
#include "platform/terminal/terminal_modes.hpp"

#include <gtest/gtest.h>

namespace platform {
namespace {

struct PictureCase {
  const char* what;
  TerminalSizeReading before, now, shown;
};

const PictureCase kPictureCases[] = {
    {"konsole: 25 rows claimed, the window 24 high", {24, 80, 642, 408}, {25, 80, 642, 408}, {24, 80, 642, 408}},
    {"xterm: grown, its border in the pixels", {24, 80, 484, 316}, {25, 80, 484, 329}, {25, 80, 484, 329}},
    {"grown in both ways", {20, 60, 480, 320}, {25, 80, 640, 400}, {25, 80, 640, 400}},
    {"columns claimed, not shown", {25, 60, 480, 400}, {25, 80, 480, 400}, {25, 60, 480, 400}},
    {"no pixels told: taken at its word", {24, 80, 0, 0}, {25, 80, 0, 0}, {25, 80, 0, 0}},
    {"pixels told only before", {24, 80, 640, 384}, {25, 80, 0, 0}, {25, 80, 0, 0}},
    {"smaller: as it says", {24, 80, 640, 384}, {20, 70, 640, 384}, {20, 70, 640, 384}},
    {"later grown for real by the user", {24, 80, 642, 408}, {32, 97, 778, 544}, {32, 97, 778, 544}},
};

TEST(PictureSize, RowsAndColumnsAreTheOnesThePixelsGained) {
  for (const PictureCase& c : kPictureCases) {
    EXPECT_EQ(PictureSize(c.before, c.now), c.shown) << c.what;
  }
}

}  // namespace
}  // namespace platform
