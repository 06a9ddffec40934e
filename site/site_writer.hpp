// A disk written as a static site, as qel --web writes it: into a folder the
// index page with the player, the player's files, the glyph bitmap as a PSF
// font (font.psf), the disk's files (disk/) and each article as a page of
// its own (articles/); or all of it in one HTML file that works from a disk
// (file://), the articles' texts included.
//
// The site is made beside its target and put in place whole at the end, so
// the target gets a whole site or nothing. A target folder is taken when it
// is missing, empty, or a site qel --web wrote before that holds nothing
// else (it is then replaced); any other is refused, so nothing of the
// user's is lost. A one-file target that exists as a file is replaced.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/pixels/glyph_bitmap.hpp"

namespace site {

// The pictures of a site, drawn by whoever can encode them (the site
// knows cells and pixels, not image files).
class SitePictures {
 public:
  virtual ~SitePictures() = default;
  // A PNG of the first screen of the disk in folder (a copy read and checked).
  virtual std::vector<std::uint8_t> Thumbnail(const std::string& folder) = 0;
  // The site's icon, a PNG.
  virtual std::vector<std::uint8_t> Favicon() = 0;
};

struct SiteRequest {
  std::string diskFolder;    // the disk's files (qel's private copy)
  std::string diskName;      // UTF-8: what the disk was given as, for a disk that names itself nowhere
  std::string playerFolder;  // the player's files (share/qel/web)
  platform::GlyphBitmap glyphs;
  std::string target;        // the folder to write, or the file for a one-file page
  bool singleFile = false;
  std::string generator;     // the program that writes it, with its version
  std::string fontCredit;    // HTML: the line that names the font (FontCredit)
  SitePictures* pictures = nullptr;
};

enum class SiteOutcome {
  Written,
  Refused,      // after a message on standard error; the target is as it was
  Interrupted,  // a terminating signal came; the target is as it was
};

// True when folder holds the whole player.
bool HasPlayer(const std::string& folder);

SiteOutcome WriteSite(const SiteRequest& request);

}  // namespace site
