// zlib's compress2 (at its default level: a rebuild packs much) and inflate; base64 by the site's
// own form (site/web_text) and its reverse here.
#include "site/packed_text.hpp"

#include <zlib.h>

#include <array>
#include <vector>

#include "site/web_text.hpp"

namespace site {

namespace {

// Each digit adds 6 bits and a byte leaves as soon as 8 are waiting. "TWE=" has the values 19, 22
// and 4: after two digits 12 bits wait, 1238 >> 4 gives 77 ("M") and 4 bits stay; the third makes
// 10, which gives 97 ("a").
std::optional<std::vector<std::uint8_t>> FromBase64(std::string_view text) {
  std::array<int, 256> value{};
  // Zero is the value of "A", so -1 marks the characters that are no digit.
  value.fill(-1);
  const std::string_view digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  for (std::size_t i = 0; i < digits.size(); ++i) value[static_cast<unsigned char>(digits[i])] = static_cast<int>(i);
  std::vector<std::uint8_t> bytes;
  std::uint32_t bits = 0;
  int count = 0;
  for (char c : text) {
    if (c == '=') break;
    const int v = value[static_cast<unsigned char>(c)];
    if (v < 0) return std::nullopt;
    bits = bits << 6 | static_cast<std::uint32_t>(v);
    if ((count += 6) >= 8) {
      count -= 8;
      bytes.push_back(static_cast<std::uint8_t>(bits >> count));
    }
  }
  return bytes;
}

}  // namespace

std::string PackedText(std::string_view text) {
  // size goes in as the room there is, enough for the worst case, and comes back as the bytes
  // used, hence the resize below.
  uLongf size = compressBound(static_cast<uLong>(text.size()));
  std::vector<std::uint8_t> packed(size);
  if (compress2(packed.data(), &size, reinterpret_cast<const Bytef*>(text.data()), static_cast<uLong>(text.size()),
                Z_BEST_SPEED) != Z_OK) {
    return {};
  }
  packed.resize(size);
  return Base64(packed);
}

std::optional<std::string> UnpackedText(std::string_view packed) {
  const auto bytes = FromBase64(packed);
  if (!bytes) return std::nullopt;
  // The zeroed fields tell zlib to use its own allocator and that no input is waiting yet.
  z_stream stream{};
  if (inflateInit(&stream) != Z_OK) return std::nullopt;
  stream.next_in = const_cast<Bytef*>(bytes->data());
  stream.avail_in = static_cast<uInt>(bytes->size());
  std::string text;
  std::array<char, 1 << 16> piece{};
  int status = Z_OK;
  // The unpacked size is not stored, so the text comes in pieces: 150000 bytes take 65536, 65536
  // and 18928. Input that breaks off early ends the loop too, with an error for want of progress.
  while (status == Z_OK) {
    stream.next_out = reinterpret_cast<Bytef*>(piece.data());
    stream.avail_out = static_cast<uInt>(piece.size());
    status = inflate(&stream, Z_NO_FLUSH);
    // Added before the status is looked at, as the call that ends the stream can still bring
    // bytes.
    text.append(piece.data(), piece.size() - stream.avail_out);
  }
  inflateEnd(&stream);
  if (status != Z_STREAM_END) return std::nullopt;
  return text;
}

}  // namespace site
