// The text out: tavrex --utf8 FILE and tavrex --html FILE. The text is read
// by the viewer's rules (CR, LF or CR LF end a line, Ctrl-Z ends the text,
// the UTF-8 rule or the set named with -c) and written whole to a
// descriptor: every line whole and ended by LF, however many there are,
// streamed in constant memory from files, pipes and "-" alike. A file that
// is an ANSI picture (art/art_file.hpp) is written as its picture instead
// (art_out.hpp), unless asked for as a text.
#pragma once

#include <string>

namespace text_out {

enum class ExportForm { Utf8, Html };

struct ExportRequest {
  ExportForm form = ExportForm::Utf8;
  std::string file;         // a name, looked up as the viewer looks it up, or "-"
  std::string charset;      // -c; empty: the UTF-8 rule, else code page 437
  bool monochrome = false;  // the page in the monochrome set
  bool asText = false;      // --text: an ANSI picture's bytes, as any text's
};

// Writes the text out to outFd. Returns 0, or 1 after one Dutch line on
// standard error: a file that cannot be found, opened or read, a set the
// system does not know, or output that cannot be written (a full disk, a
// closed pipe).
int ExportText(const ExportRequest& request, int outFd);

}  // namespace text_out
