// Test support: ANSI pictures made at test time, as drawing programs of the
// time wrote them (colours changed within rows, block glyphs, blinking
// cells, lines cleared to their end, CR LF), with a SAUCE record behind an
// end-of-file byte, for the tests and benchmarks of every display.
#pragma once

#include <string>

#include "art/sauce.hpp"

namespace test_support {

// rows rows of the picture: in each a bright or dark colour on a background
// of its own, block glyphs, the row's number, a blinking star, sequences
// that ANSI.SYS lacked (skipped, never sent anywhere), the rest of the row
// cleared in the row's background.
inline std::string ArtRows(int rows) {
  std::string art = "\x1B[0m\x1B[2J\x1B[H";
  for (int r = 1; r <= rows; ++r) {
    const std::string bold = r % 3 == 0 ? "1;" : "";
    art += "\x1B[" + bold + std::to_string(30 + r % 8) + ";" + std::to_string(40 + (r / 8 + 1) % 8) + "m";
    art += "\xDB\xDC\xDF\xB0\xB1\xB2 Rij " + std::to_string(r) + " \x1B[5m*\x1B[25m \x01\x03\x0E";
    if (r % 5 == 0) art += "\x1B[6n\x1B[?1049h\x1B[1 q";
    art += "\x1B[K\x1B[0m\r\n";
  }
  return art;
}

// The picture with its SAUCE record (and the end-of-file byte before it).
inline std::string ArtFile(const std::string& picture, int columns = 80, bool ice = false,
                           const std::string& title = "Proefplaat") {
  art::SauceRecord record;
  record.title = title;
  record.author = "de redaktie";
  record.group = "QEL";
  record.date = "19910901";
  record.fileSize = static_cast<std::uint32_t>(picture.size());
  record.dataType = art::kSauceCharacter;
  record.fileType = art::kSauceAnsi;
  record.typeInfo[0] = static_cast<std::uint16_t>(columns);
  record.flags = ice ? 0x01 : 0x00;
  return picture + "\x1A" + art::SauceBytes(record);
}

}  // namespace test_support
