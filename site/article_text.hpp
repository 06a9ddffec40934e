// An article as the viewer shows it, for its page: the lines as tavrex reads
// them (a line ends at CR, LF or CR LF, Ctrl-Z ends the text; reading/
// line_reader), each in the form the viewer stores (tabs expanded, 128
// characters kept; reading/line_coding), decoded from UTF-8 by the rule of
// disk texts when the whole text is UTF-8 (platform/text/text_decoding),
// and at most the viewer's 64000 lines; with the report the viewer's notice
// is made from. An ANSI picture (art/art_file.hpp) is its picture instead,
// as the art view shows it, its rows' characters the lines.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "art/art_file.hpp"
#include "reading/read_report.hpp"

namespace site {

struct ArticleText {
  bool readable = false;           // false: the file could not be opened or read
  std::vector<std::string> lines;  // code page 437
  reading::LoadReport report;      // lines cut, lines left out
  bool utf8 = false;               // the file was UTF-8 and was decoded
  std::optional<art::ArtPicture> picture;  // an ANSI picture: its canvas, a line a row
};

ArticleText ReadArticleText(const std::string& path);

}  // namespace site
