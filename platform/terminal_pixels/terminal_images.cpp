// Sixel and kitty's images of a band of the picture.
#include "platform/terminal_pixels/terminal_images.hpp"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <initializer_list>
#include <vector>

namespace platform {

namespace {

constexpr int kSixelRows = 6;
constexpr std::size_t kKittyPiece = 4096;

// The palette index of each pixel of the picture, looked up by value (the
// picture holds the 16 VGA colours only).
class ColourIndex {
 public:
  explicit ColourIndex(PixelOrder order) {
    for (std::size_t i = 0; i < values_.size(); ++i) values_[i] = PackPixel(kVgaPalette[i], order);
  }
  int Of(std::uint32_t pixel) {
    if (pixel == lastPixel_) return lastIndex_;
    for (std::size_t i = 0; i < values_.size(); ++i) {
      if (values_[i] == pixel) {
        lastPixel_ = pixel;
        lastIndex_ = static_cast<int>(i);
        return lastIndex_;
      }
    }
    return 0;
  }

 private:
  std::array<std::uint32_t, 16> values_{};
  std::uint32_t lastPixel_ = 0;
  int lastIndex_ = -1;
};

// The scaled band's palette indices, row by row.
std::vector<std::uint8_t> BandIndices(const Rasterizer& picture, const PictureBand& band, int& width) {
  width = picture.Width() * band.scale;
  const int height = band.bottom - band.top;
  std::vector<std::uint8_t> out(static_cast<std::size_t>(width * height));
  ColourIndex index(picture.Order());
  for (int y = 0; y < height; ++y) {
    const int sourceY = (band.top + y) / band.scale;
    for (int x = 0; x < width; ++x) {
      out[static_cast<std::size_t>(y * width + x)] =
          static_cast<std::uint8_t>(index.Of(picture.Pixel(x / band.scale, sourceY)));
    }
  }
  return out;
}

// One colour's run of the same sixel: "!n" before it where that is shorter.
void PutRun(std::string& out, char sixel, int count) {
  if (count > 3) {
    out += '!';
    out += std::to_string(count);
    out += sixel;
  } else {
    out.append(static_cast<std::size_t>(count), sixel);
  }
}

// The dots of colour in the six rows from y0: run-length encoded, blank
// sixels at the end left out.
void PutSixelRow(std::string& out, const std::vector<std::uint8_t>& pixels, int width, int rows, int y0, int colour) {
  char run = 0;
  int count = 0;
  int blanks = 0;  // '?' held back: written only when more dots follow
  for (int x = 0; x < width; ++x) {
    int bits = 0;
    for (int dy = 0; dy < kSixelRows && y0 + dy < rows; ++dy) {
      if (pixels[static_cast<std::size_t>((y0 + dy) * width + x)] == colour) bits |= 1 << dy;
    }
    const char sixel = static_cast<char>('?' + bits);
    if (sixel == run) {
      ++count;
      continue;
    }
    if (count > 0) {
      if (run == '?') {
        blanks = count;
      } else {
        if (blanks > 0) PutRun(out, '?', blanks);
        blanks = 0;
        PutRun(out, run, count);
      }
    }
    run = sixel;
    count = 1;
  }
  if (count > 0 && run != '?') {
    if (blanks > 0) PutRun(out, '?', blanks);
    PutRun(out, run, count);
  }
}

// Numbers joined by semicolons.
void AppendNumbers(std::string& out, std::initializer_list<int> numbers) {
  bool first = true;
  for (int n : numbers) {
    if (!first) out += ';';
    first = false;
    out += std::to_string(n);
  }
}

std::string Base64(const unsigned char* data, std::size_t size) {
  static constexpr char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  out.reserve((size + 2) / 3 * 4);
  for (std::size_t i = 0; i < size; i += 3) {
    const std::uint32_t n = std::uint32_t{data[i]} << 16 | (i + 1 < size ? std::uint32_t{data[i + 1]} << 8 : 0) |
                            (i + 2 < size ? data[i + 2] : 0);
    out += kDigits[n >> 18 & 63];
    out += kDigits[n >> 12 & 63];
    out += i + 1 < size ? kDigits[n >> 6 & 63] : '=';
    out += i + 2 < size ? kDigits[n & 63] : '=';
  }
  return out;
}

}  // namespace

int SixelPercent(std::uint8_t channel) { return (channel * 100 + 127) / 255; }

std::string SixelImage(const Rasterizer& picture, const PictureBand& band) {
  int width = 0;
  const std::vector<std::uint8_t> pixels = BandIndices(picture, band, width);
  const int rows = band.bottom - band.top;
  std::array<bool, 16> used{};
  for (std::uint8_t p : pixels) used[p] = true;
  // P2 = 1: dots left at 0 keep what is there; every pixel is set by its colour anyway.
  std::string out = "\x1bP0;1;0q\"1;1;";
  AppendNumbers(out, {width, rows});
  for (int c = 0; c < 16; ++c) {
    if (!used[static_cast<std::size_t>(c)]) continue;
    const Rgb rgb = kVgaPalette[static_cast<std::size_t>(c)];
    out += '#';
    AppendNumbers(out, {c, 2, SixelPercent(rgb.r), SixelPercent(rgb.g), SixelPercent(rgb.b)});
  }
  for (int y0 = 0; y0 < rows; y0 += kSixelRows) {
    // The band's commonest colour (the background, as a rule) goes first over
    // its whole width, and the others over it: a later colour's dots win.
    std::array<int, 16> count{};
    for (int y = y0; y < y0 + kSixelRows && y < rows; ++y) {
      for (int x = 0; x < width; ++x) ++count[pixels[static_cast<std::size_t>(y * width + x)]];
    }
    const int common = static_cast<int>(std::max_element(count.begin(), count.end()) - count.begin());
    const int bandRows = std::min(kSixelRows, rows - y0);
    out += '#';
    AppendNumbers(out, {common});
    PutRun(out, static_cast<char>('?' + (1 << bandRows) - 1), width);
    for (int c = 0; c < 16; ++c) {
      if (c == common || count[static_cast<std::size_t>(c)] == 0) continue;
      out += "$#";
      AppendNumbers(out, {c});
      PutSixelRow(out, pixels, width, rows, y0, c);
    }
    if (y0 + kSixelRows < rows) out += '-';
  }
  out += "\x1b\\";
  return out;
}

std::string KittyImage(const Rasterizer& picture, const PictureBand& band, int yOffset, std::uint32_t id) {
  int width = 0;
  const std::vector<std::uint8_t> indices = BandIndices(picture, band, width);
  const int rows = band.bottom - band.top;
  std::vector<unsigned char> rgb;
  rgb.reserve(indices.size() * 3);
  for (std::uint8_t i : indices) {
    const Rgb c = kVgaPalette[i];
    rgb.insert(rgb.end(), {c.r, c.g, c.b});
  }
  uLongf packedSize = compressBound(static_cast<uLong>(rgb.size()));
  std::vector<unsigned char> packed(packedSize);
  if (compress2(packed.data(), &packedSize, rgb.data(), static_cast<uLong>(rgb.size()), 6) != Z_OK) return {};
  const std::string data = Base64(packed.data(), packedSize);
  // q=2: kitty answers nothing; C=1: the cursor stays where it is.
  std::string out;
  for (std::size_t at = 0; at < data.size() || at == 0; at += kKittyPiece) {
    const bool more = at + kKittyPiece < data.size();
    out += "\x1b_G";
    if (at == 0) {
      out += "a=T,f=24,o=z,q=2,C=1,p=1,i=";
      out += std::to_string(id);
      out += ",s=";
      out += std::to_string(width);
      out += ",v=";
      out += std::to_string(rows);
      out += ",Y=";
      out += std::to_string(yOffset);
      out += ',';
    }
    out += more ? "m=1;" : "m=0;";
    out += data.substr(at, kKittyPiece);
    out += "\x1b\\";
  }
  return out;
}

std::string KittyPlace(std::uint32_t id, int yOffset) {
  std::string out = "\x1b_Ga=p,p=1,q=2,C=1,i=";
  out += std::to_string(id);
  out += ",Y=";
  out += std::to_string(yOffset);
  out += "\x1b\\";
  return out;
}

std::string KittyDeleteImage(std::uint32_t id) {
  std::string out = "\x1b_Ga=d,d=I,q=2,i=";
  out += std::to_string(id);
  out += "\x1b\\";
  return out;
}

std::string KittyDeleteAll() { return "\x1b_Ga=d,d=A,q=2\x1b\\"; }

}  // namespace platform
