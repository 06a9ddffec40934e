// The ANSI driver's canvas of a picture, for the web tests to hold the
// page's cells against:
//   canvas_of_art FILE OUT
// OUT gets a line "rows columns iceColours" and then the canvas's cells,
// two bytes each (character, attribute), row by row.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "art/art_file.hpp"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: canvas_of_art FILE OUT\n", stderr);
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const art::ArtPicture picture = art::DrawArt(bytes);
  std::ofstream out(argv[2], std::ios::binary);
  out << picture.canvas.Rows() << ' ' << picture.canvas.Columns() << ' ' << (picture.iceColours ? 1 : 0) << '\n';
  for (int row = 1; row <= picture.canvas.Rows(); ++row) {
    for (const platform::Cell cell : picture.canvas.Row(row))
      out << static_cast<char>(cell.ch) << static_cast<char>(cell.attr);
  }
  return out ? 0 : 1;
}
