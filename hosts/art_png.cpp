// The picture's rows go from the canvas through the rasterizer's bands to
// libpng's rows.
#include "hosts/art_png.hpp"

#include <algorithm>
#include <vector>

#include "platform/pixel_files/png_rows.hpp"
#include "platform/pixels/cell_picture.hpp"
#include "platform/system/system_text.hpp"

namespace hosts {

std::string WriteArtPng(const art::ArtPicture& picture, const platform::GlyphBitmap& glyphs, int fd) {
  const bool eightDots = picture.sauce && art::SpacingOf(*picture.sauce) == art::LetterSpacing::EightDots;
  // An empty picture is one blank row, as the screen showed it.
  const platform::CellPictureShape shape{std::max(picture.canvas.Rows(), 1), picture.canvas.Columns(),
                                         picture.iceColours, eightDots};
  const std::vector<platform::Cell> blank(static_cast<std::size_t>(shape.columns), picture.canvas.Blank());
  platform::PngRowWriter png(fd, platform::PictureWidth(shape), platform::PictureHeight(shape), platform::kVgaPalette);
  (void)platform::DrawCellPicture(
      glyphs, shape,
      [&](int row) {
        return row <= picture.canvas.Rows() ? picture.canvas.Row(row) : std::span<const platform::Cell>(blank);
      },
      [&](std::span<const std::uint8_t> indices) { return png.WriteRow(indices); });
  const int error = png.Finish();
  return error == 0 ? std::string() : platform::ReasonText(error);
}

}  // namespace hosts
