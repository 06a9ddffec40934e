// Where the PC's picture goes in the window: with square pixels at the
// largest whole multiple that fits (smaller than the picture only when the
// window is), or in the 4:3 shape of a VGA monitor, as large as fits, made
// from a whole-multiple enlargement smoothed down to size. Always centred;
// the rest of the window is black.
#pragma once

namespace platform {

enum class Aspect {
  Square,     // each dot square, a whole multiple of 720 x 400
  FourThree,  // the picture 4:3, as the monitor showed it
};

struct Placement {
  int x = 0, y = 0, width = 0, height = 0;  // in the window's pixels
  int prescale = 1;                          // FourThree: the whole multiple enlarged to first
};

// The picture's place in an area of areaWidth x areaHeight.
Placement PlacePicture(int areaWidth, int areaHeight, int pictureWidth, int pictureHeight, Aspect aspect);

// The window size for a picture shown at scale (a whole multiple; for
// FourThree, of the picture's width).
void WindowSizeFor(int scale, int pictureWidth, int pictureHeight, Aspect aspect, int& width, int& height);

// The largest scale (at least 1) whose window fits in areaWidth x areaHeight.
int LargestScale(int areaWidth, int areaHeight, int pictureWidth, int pictureHeight, Aspect aspect);

}  // namespace platform
