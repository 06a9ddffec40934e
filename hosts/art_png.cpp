// The picture's rows go from the canvas through the rasterizer's bands to
// libpng's rows; a target file is written beside its place and renamed
// over it only once whole, so a failure leaves what stood there.
#include "hosts/art_png.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/pixel_files/font_files.hpp"
#include "platform/pixel_files/png_rows.hpp"
#include "platform/pixels/cell_picture.hpp"
#include "platform/system/system_text.hpp"
#include "toolkit/files.hpp"

namespace hosts {

namespace {

constexpr std::string_view kNoPicture = "is geen ANSI-plaat; --png tekent een plaat";
constexpr std::string_view kToTerminal = "een PNG-plaatje hoort niet op de terminal: geef een naam of stuur het door";
constexpr std::string_view kNotFound = "niet gevonden";

int Tell(std::string_view name, std::string_view why) {
  std::fprintf(stderr, "tavrex: %s: %s\n", platform::Printable(name).c_str(), std::string(why).c_str());
  return 1;
}

// Writes picture to target by a new file renamed over it; empty, or why not.
std::string WriteToTarget(const art::ArtPicture& picture, const platform::GlyphBitmap& glyphs,
                          const std::string& target) {
  const std::string fresh = target + ".qel-new";
  unlink(fresh.c_str());
  const int fd = open(fresh.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
  if (fd < 0) return platform::ReasonText(errno);
  std::string why = WriteArtPng(picture, glyphs, fd);
  if (close(fd) != 0 && why.empty()) why = platform::ReasonText(errno);
  if (why.empty() && rename(fresh.c_str(), target.c_str()) != 0) why = platform::ReasonText(errno);
  if (!why.empty()) unlink(fresh.c_str());
  return why;
}

}  // namespace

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

int FilePng(const std::string& file, const std::string& target, const std::string& fontPath) {
  std::string found;
  if (!toolkit::LocateFile(file, found)) return Tell(file, kNotFound);
  const std::optional<art::ArtPicture> picture = art::ReadArtFile(found);
  if (!picture) return Tell(found, kNoPicture);
  platform::GlyphBitmap glyphs;
  std::string message;
  if (!platform::LoadFont(fontPath.empty() ? std::string(platform::kDefaultFontPath) : fontPath, glyphs, message)) {
    std::fprintf(stderr, "tavrex: %s\n", message.c_str());
    return 1;
  }
  if (target.empty()) {
    if (isatty(STDOUT_FILENO) != 0) return Tell("-", kToTerminal);
    std::signal(SIGPIPE, SIG_IGN);  // a reader that goes away is a failed write to tell
    const std::string why = WriteArtPng(*picture, glyphs, STDOUT_FILENO);
    return why.empty() ? 0 : Tell("-", why);
  }
  const std::string why = WriteToTarget(*picture, glyphs, target);
  return why.empty() ? 0 : Tell(target, why);
}

}  // namespace hosts
