// Recognition reads two pieces of a file (its head and its last bytes, where
// SAUCE is); only a picture is then read whole, through the same descriptor.
#include "art/art_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <memory>

#include "art/ansi_interpreter.hpp"
#include "platform/system/fd_io.hpp"
#include "platform/text/dos_files.hpp"
#include "platform/text/text_decoding.hpp"

namespace art {

namespace {

constexpr std::array<std::string_view, 2> kArtOnlyExtensions = {"ANS", "ICE"};
// Names texts of the time had, with or without ANSI colours (a BBS's texts).
constexpr std::array<std::string_view, 4> kColourTextExtensions = {"ASC", "NFO", "DIZ", "BBS"};
// The sequences a text with no such name holds before it counts as a
// picture: a stray one is no picture.
constexpr int kSequencesOfAPicture = 3;
// The final bytes of the sequences the ANSI driver carried out.
constexpr std::string_view kDriverFinals = "mHfABCDJKsu";

template <std::size_t N>
bool HasExtension(std::string_view name, const std::array<std::string_view, N>& extensions) {
  const std::size_t dot = name.rfind('.');
  if (dot == std::string_view::npos) return false;
  return std::any_of(extensions.begin(), extensions.end(), [&](std::string_view extension) {
    return platform::SameNameIgnoringCase(name.substr(dot + 1), extension);
  });
}

// How many sequences of ESC [ parameters and a final byte of the driver's
// bytes holds, counted up to most.
int DriverSequences(std::string_view bytes, int most) {
  int count = 0;
  for (std::size_t at = bytes.find("\x1B["); at != std::string_view::npos && count < most;
       at = bytes.find("\x1B[", at + 1)) {
    std::size_t end = at + 2;
    while (end < bytes.size() && ((bytes[end] >= '0' && bytes[end] <= '9') || bytes[end] == ';')) ++end;
    if (end < bytes.size() && kDriverFinals.find(bytes[end]) != std::string_view::npos) ++count;
  }
  return count;
}

struct OpenFile {
  explicit OpenFile(const std::string& path) : fd(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)) {
    struct stat info {};
    if (fd >= 0 && fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
        static_cast<std::uint64_t>(info.st_size) <= kMostArtBytes) {
      size = static_cast<std::size_t>(info.st_size);
      usable = true;
    }
  }
  ~OpenFile() {
    if (fd >= 0) close(fd);
  }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;

  // length bytes at offset, or what of them there is.
  std::string Read(std::size_t offset, std::size_t length) const {
    std::string bytes(length, '\0');
    if (!platform::ReadFullyAt(fd, bytes.data(), length, static_cast<off_t>(offset))) bytes.clear();
    return bytes;
  }

  int fd;
  std::size_t size = 0;
  bool usable = false;
};

ArtGlance Glance(const OpenFile& file, const std::string& path) {
  ArtGlance glance;
  if (!file.usable) return glance;
  const std::size_t endBytes = std::min(file.size, kSauceMostBlockBytes);
  const SauceBlock block = FindSauce(file.Read(file.size - endBytes, endBytes));
  const std::string head = file.Read(0, std::min(kArtHeadBytes, file.size - block.length));
  glance.isArt = LooksLikeArt(head, block, platform::NamePart(path));
  glance.sauce = block.record;
  return glance;
}

}  // namespace

bool LooksLikeArt(std::string_view head, const SauceBlock& block, std::string_view name) {
  if (block.record && block.record->dataType != 0) return IsAnsiPicture(*block.record);
  if (head.find('\0') != std::string_view::npos) return false;
  if (HasExtension(name, kArtOnlyExtensions)) return true;
  const int wanted = HasExtension(name, kColourTextExtensions) ? 1 : kSequencesOfAPicture;
  return DriverSequences(head, wanted) >= wanted;
}

ArtGlance GlanceAtFile(const std::string& path) {
  const OpenFile file(path);
  return Glance(file, path);
}

ArtPicture DrawArt(std::string_view bytes) {
  const SauceBlock block = FindSauce(bytes);
  const std::string_view content = bytes.substr(0, bytes.size() - block.length);
  const int columns = block.record ? SauceColumns(*block.record) : 0;
  ArtPicture picture{ArtCanvas(columns > 0 ? columns : kArtColumns), block.record,
                     block.record && IceColours(*block.record)};
  AnsiInterpreter driver(picture.canvas);
  if (platform::Utf8KindOf(content, false) == platform::Utf8Kind::Utf8) {
    const auto decoded = std::make_unique<char[]>(content.size());
    const auto pictures = std::make_unique<bool[]>(content.size());
    std::size_t length = 0;
    (void)platform::DecodeUtf8Piece(content, false, true, decoded.get(), length, pictures.get());
    driver.Feed({decoded.get(), length}, pictures.get());
  } else {
    driver.Feed(content);
  }
  return picture;
}

std::optional<ArtPicture> ReadArtFile(const std::string& path) {
  const OpenFile file(path);
  if (!Glance(file, path).isArt) return std::nullopt;
  const std::string bytes = file.Read(0, file.size);
  if (bytes.size() != file.size) return std::nullopt;
  return DrawArt(bytes);
}

}  // namespace art
