// The forms a text is written out in, line by line, from its code-page-437
// bytes or, for a text decoded from UTF-8 or another set, its characters:
// UTF-8 with the PC's pictures, or one standalone web page. Bytes go
// out through a buffer to a descriptor; a write that fails is remembered, so
// the text out ends with it and reports it.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/system/system_fonts.hpp"

namespace text_out {

// Buffered writes to a descriptor, all or nothing.
class OutputBuffer {
 public:
  explicit OutputBuffer(int fd) : fd_(fd) {}
  void Append(std::string_view bytes);
  // Writes what is buffered; false once any write failed (errno then kept in Error).
  bool Flush();
  bool Failed() const { return error_ != 0; }
  int Error() const { return error_; }

 private:
  int fd_;
  std::string buffer_;
  int error_ = 0;
};

// The length of the run of printable ASCII (32-126) that bytes begins with,
// stopping also at any byte of stops: most of a text goes out as it is.
std::size_t PlainRun(std::string_view bytes, std::string_view stops = {});

// One form of the text out.
class TextOut {
 public:
  virtual ~TextOut() = default;
  // Before the first line; name is what the text is called (for a page's title).
  virtual void Begin(std::string_view name) = 0;
  // Characters of the current line as code-page-437 bytes. pictures (null,
  // or one flag per byte) marks the bytes decoded from characters beyond
  // ASCII: a byte 9 among them is the picture ○, every other 9 a tab.
  virtual void Chars(std::string_view cp437, const bool* pictures) = 0;
  // Characters of the current line in UTF-8 (a text decoded from UTF-8 or
  // from the set named): ASCII as Chars writes it, every other character as
  // itself, so nothing code page 437 lacks is lost; a C1 control (which no
  // text shows) as "?", a byte that is no UTF-8 as its code-page-437 form.
  void Utf8Chars(std::string_view utf8);
  virtual void EndLine() = 0;
  // After the last line.
  virtual void End() = 0;

 protected:
  // One character beyond ASCII, in UTF-8, as it goes out.
  virtual void Wide(std::string_view character) = 0;
};

// UTF-8: each byte as its picture (TextOutForm), tabs kept, each line ended by LF.
std::unique_ptr<TextOut> MakeUtf8Out(OutputBuffer& out);
// A page: the text in the text area's colours (monochrome: the monochrome
// set), every character escaped or drawn, in the font at fontPath embedded
// when it is there, else in the browser's monospace font. style: rules the
// page's style sheet ends with (an ANSI picture's colours).
std::unique_ptr<TextOut> MakeHtmlOut(OutputBuffer& out, bool monochrome, const char* fontPath = platform::kVgaFontFile,
                                     std::string style = {});

}  // namespace text_out
