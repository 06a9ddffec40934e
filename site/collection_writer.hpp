// Many disks as one site: qel --web DISK... DOEL. The player, its page's
// script and style, the fonts and the icon once at the top; a folder for
// each disk (site/disk_part) built side by side in jobs of their own
// (site/parallel_jobs); then the collection's page, record, sitemap and
// search index. A target that is new, empty or a site of one disk is built
// beside it and put in place whole; an earlier collection is brought up to
// date in place: a disk whose source has the size and time its record
// names (or, when they changed, the same SHA-256) and whose build is the
// same is kept as it stands, a changed one is built again and swapped in,
// a disk no longer listed goes, and a shared file is written only when its
// bytes change. A disk that cannot be read is reported (its name, why) and
// left out; the rest is built.
#pragma once

#include <string>
#include <vector>

#include "platform/pixels/glyph_bitmap.hpp"
#include "site/site_writer.hpp"

namespace site {

struct CollectionRequest {
  std::vector<std::string> disks;  // as given (a folder of disks already opened up)
  std::string webFolder;           // the player's files and the collection page's (share/qel/web)
  platform::GlyphBitmap glyphs;
  std::string target;
  std::string generator;  // the program that writes it, with its version
  std::string fontCredit; // HTML: the line that names the font (FontCredit)
  std::string siteUrl;    // the site's address (for the sitemap); empty: none given
  int jobs = 1;           // disks built at once
  bool progress = false;  // a progress line on standard error (a terminal)
  SitePictures* pictures = nullptr;
};

// Exit code: 0, 1 when some disks were left out (each reported), 2 when
// nothing was written (after a message). Ends by the signal when a
// terminating signal came, with the target as it was (an earlier
// collection: each disk and file whole, old or new).
int WriteCollection(const CollectionRequest& request);

// The collection page's own files beside the player's.
inline constexpr const char* kCollectionFiles[] = {"collection_page.js", "collection_page.css"};

}  // namespace site
