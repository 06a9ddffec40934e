// The native rasterizer's picture of cells a page showed, for the web
// tests to hold the canvas against:
//   picture_of_cells FONT.psf SCREEN OUT
// SCREEN: a line "rows columns cursorRow cursorColumn cursorVisible frame
// brightBackgrounds" and then the cells, two bytes each (character,
// attribute), row by row.
// OUT gets the picture as RGBA bytes, row by row, as a canvas holds it.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "platform/pixels/psf_font.hpp"
#include "platform/pixels/rasterizer.hpp"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fputs("usage: picture_of_cells FONT.psf SCREEN OUT\n", stderr);
    return 2;
  }
  std::ifstream fontFile(argv[1], std::ios::binary);
  const std::vector<std::uint8_t> font((std::istreambuf_iterator<char>(fontFile)), std::istreambuf_iterator<char>());
  platform::GlyphBitmap glyphs;
  if (platform::ReadPsf(font, glyphs) != platform::PsfProblem::None) {
    std::fputs("picture_of_cells: not a font of 8 x 16 dots\n", stderr);
    return 1;
  }
  std::ifstream screen(argv[2], std::ios::binary);
  std::string header;
  std::getline(screen, header);
  int rows = 0, columns = 0, cursorRow = 0, cursorColumn = 0, cursorVisible = 0, bright = 0;
  unsigned long long frame = 0;
  std::istringstream(header) >> rows >> columns >> cursorRow >> cursorColumn >> cursorVisible >> frame >> bright;
  if (rows < 1 || columns < 1 || rows > 100 || columns > 200) {
    std::fputs("picture_of_cells: no screen\n", stderr);
    return 1;
  }
  platform::VideoMemory video(rows, columns);
  for (int row = 1; row <= rows; ++row) {
    for (int column = 1; column <= columns; ++column) {
      char cell[2] = {};
      screen.read(cell, 2);
      video.At(row, column) = {static_cast<std::uint8_t>(cell[0]), static_cast<std::uint8_t>(cell[1])};
    }
  }
  if (!screen) {
    std::fputs("picture_of_cells: the screen is cut short\n", stderr);
    return 1;
  }
  video.SetCursor(cursorRow, cursorColumn);
  video.SetCursorVisible(cursorVisible != 0);
  video.SetBrightBackgrounds(bright != 0);
  platform::Rasterizer rasterizer(glyphs, false, platform::PixelOrder::Abgr);
  (void)rasterizer.Update(video, frame);
  std::ofstream out(argv[3], std::ios::binary);
  out.write(reinterpret_cast<const char*>(rasterizer.Pixels().data()),
            static_cast<std::streamsize>(rasterizer.Pixels().size() * sizeof(std::uint32_t)));
  return out ? 0 : 1;
}
