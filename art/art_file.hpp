// ANSI pictures told by their content and drawn whole. A file is a picture
// when its SAUCE record says it is character data drawn as ANSI (plain
// text, ANSI, an ANSI animation), or, without a record that says otherwise,
// when it reads as text (no NUL among its first bytes) and holds escape
// sequences of the ANSI driver among them: three, so that a stray one
// leaves a text a text. Its name is a hint and no more: .ANS and .ICE,
// names nothing but pictures ever had, count without a sequence; .ASC,
// .NFO, .DIZ and .BBS, the names of a BBS's coloured texts, with one.
//
// The picture is every byte before the SAUCE block; a text that is UTF-8 by
// the rule of platform/text/text_decoding is decoded into code page 437
// first. It is drawn by the ANSI driver (ansi_interpreter.hpp), as wide as
// SAUCE says (80 columns otherwise), in iCE colours where SAUCE asks.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "art/art_canvas.hpp"
#include "art/sauce.hpp"

namespace art {

// The first bytes of a file that tell whether it is a picture.
inline constexpr std::size_t kArtHeadBytes = 16384;
// The largest file taken for a picture: a larger one is a text.
inline constexpr std::uint64_t kMostArtBytes = std::uint64_t{64} << 20;
// Columns of a picture whose SAUCE gives no width.
inline constexpr int kArtColumns = 80;

struct ArtPicture {
  ArtCanvas canvas{kArtColumns};
  std::optional<SauceRecord> sauce;
  bool iceColours = false;  // attribute bit 7 is a bright background, not blink
};

// What a look at a file's head and end told.
struct ArtGlance {
  bool isArt = false;
  std::optional<SauceRecord> sauce;
};

// Whether a file is a picture, from its first bytes before the SAUCE block
// (at most kArtHeadBytes), that block, and its name.
bool LooksLikeArt(std::string_view head, const SauceBlock& block, std::string_view name);
// The rule above on a regular file at path, of at most kMostArtBytes,
// reading its head and its end only; anything else is no picture.
ArtGlance GlanceAtFile(const std::string& path);

// The picture of a file's whole bytes, its SAUCE block included.
ArtPicture DrawArt(std::string_view bytes);
// The picture in the file at path, read whole; nothing when it is no
// picture or cannot be read (the viewer then shows it, or says why not).
std::optional<ArtPicture> ReadArtFile(const std::string& path);

}  // namespace art
