// The text out: the file found and opened as the viewer does, its input
// judged by the UTF-8 rule (or turned into UTF-8 from the set named), the
// line reader's pieces written in the form asked for: code page 437 byte by
// byte, UTF-8 character by character (code page 437 is the screen's only).
// A character of UTF-8 cut between two pieces is joined again.
#include "text_out/text_export.hpp"

#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

#include "art/art_file.hpp"
#include "platform/system/system_text.hpp"
#include "platform/system/temporary_folder.hpp"
#include "platform/text/code_page.hpp"
#include "platform/text/dos_files.hpp"
#include "platform/text/text_decoding.hpp"
#include "platform/text/utf8.hpp"
#include "reading/judged_input.hpp"
#include "reading/line_reader.hpp"
#include "reading/text_input.hpp"
#include "reading/text_source.hpp"
#include "reading/texts.hpp"
#include "text_out/art_out.hpp"
#include "text_out/text_out.hpp"
#include "text_out/texts.hpp"
#include "toolkit/files.hpp"

namespace text_out {

namespace {

// One Dutch line on standard error: what failed, of what, and why; exit code 1.
int Tell(std::string_view what, std::string_view name = {}, int error = 0) {
  std::string line = "tavrex: " + std::string(what);
  if (!name.empty()) line += ": " + platform::Printable(name);
  if (error != 0) line += " (" + platform::ReasonText(error) + ")";
  std::fprintf(stderr, "%s\n", line.c_str());
  return 1;
}

// The bytes at the end of bytes that begin a character of UTF-8 and cut it off.
std::size_t CutOffTail(std::string_view bytes) {
  for (std::size_t back = 1; back <= 3 && back <= bytes.size(); ++back) {
    const auto c = static_cast<unsigned char>(bytes[bytes.size() - back]);
    if ((c & 0xC0) == 0x80) continue;  // a continuation byte: its lead lies further back
    if (c < 0xC0) return 0;
    const platform::Utf8Char ch = platform::DecodeUtf8(bytes.substr(bytes.size() - back));
    return ch.status == platform::Utf8Status::Incomplete ? back : 0;
  }
  return 0;
}

// The pieces of a line to the text out: code page 437 as bytes, a text of
// UTF-8 (by the UTF-8 rule, or turned into it from the set named) as its
// characters, so what code page 437 lacks is kept.
class PieceDecoder {
 public:
  void Take(std::string_view piece, reading::TextCoding coding, bool textStart, TextOut& out) {
    if (coding == reading::TextCoding::Cp437) {
      out.Chars(piece, nullptr);
      return;
    }
    std::string joined;
    if (!carry_.empty()) {
      joined = carry_ + std::string(piece);
      piece = joined;
      carry_.clear();
    }
    const std::size_t tail = CutOffTail(piece);
    carry_.assign(piece.substr(piece.size() - tail));
    std::string_view whole = piece.substr(0, piece.size() - tail);
    if (textStart) whole = platform::WithoutByteOrderMark(whole);
    out.Utf8Chars(whole);
  }
  // The line's end: a character still cut off there is none.
  void EndLine(TextOut& out) {
    if (!carry_.empty()) out.Chars("?", nullptr);
    carry_.clear();
  }

 private:
  std::string carry_;
};

// Opens the file of the request, or says why not: 0, or the exit code.
int OpenForExport(const std::string& file, reading::TextSource& source, std::string& name) {
  if (file == reading::kStandardInputName) {
    if (isatty(STDIN_FILENO) != 0) return Tell(reading::kInputIsTerminal);
    if (reading::OpenStandardInput(source) != reading::OpenOutcome::Opened)
      return Tell(reading::kOpenError, file, errno);
  } else {
    std::string found;
    if (!toolkit::LocateFile(file, found)) return Tell(reading::kFileNotFound, file);
    const reading::OpenOutcome opened = reading::OpenText(found, source);
    if (opened == reading::OpenOutcome::IsDirectory) return Tell(reading::kIsDirectory, found);
    if (opened != reading::OpenOutcome::Opened) return Tell(reading::kOpenError, found, errno);
  }
  const std::string held = reading::DescriptorName(source);
  name = held.empty() ? source.path : held;
  return 0;
}

// Every line of the reader, in pieces, through the decoder to out.
void WriteLines(reading::LineReader& reader, const reading::JudgedInput& judged, TextOut& out,
                const OutputBuffer& buffer) {
  PieceDecoder decoder;
  bool textStart = true;
  while (!buffer.Failed() && !reader.AtEnd()) {
    for (bool ended = false; !ended;) {
      const std::string_view piece = reader.ReadPiece(ended);
      decoder.Take(piece, judged.Coding(), textStart, out);
      textStart = false;
    }
    decoder.EndLine(out);
    out.EndLine();
  }
}

// The picture of the file asked for, when it is one to be written as a picture.
std::optional<art::ArtPicture> PictureAsked(const ExportRequest& request, std::string& found) {
  if (request.asText || request.file == reading::kStandardInputName || !toolkit::LocateFile(request.file, found)) return std::nullopt;
  return art::ReadArtFile(found);
}

}  // namespace

int ExportText(const ExportRequest& request, int outFd) {
  // A reader that goes away is a failed write to tell, not a silent death.
  std::signal(SIGPIPE, SIG_IGN);
  std::string found;
  if (const std::optional<art::ArtPicture> picture = PictureAsked(request, found)) {
    OutputBuffer buffer(outFd);
    WriteArt(*picture, request.form, platform::Utf8ToCp437(platform::NamePart(found)), request.monochrome, buffer);
    return buffer.Flush() ? 0 : Tell(kOutputError, {}, buffer.Error());
  }
  reading::TextSource source;
  std::string name;
  if (const int code = OpenForExport(request.file, source, name); code != 0) return code;
  reading::TextInput input(source, request.charset);
  if (!input.Usable()) return Tell(reading::kUnknownCharset, request.charset);
  reading::JudgedInput judged(input, source, platform::TemporaryFolder());
  int readError = 0;
  reading::LineReader reader(
      [&](char* bytes, std::size_t size) {
        const ssize_t n = judged.Read(bytes, size);
        if (n < 0) readError = errno;
        return n;
      },
      nullptr);
  OutputBuffer buffer(outFd);
  const std::unique_ptr<TextOut> out = request.form == ExportForm::Html ? MakeHtmlOut(buffer, request.monochrome)
                                                                        : MakeUtf8Out(buffer);
  out->Begin(platform::Utf8ToCp437(platform::NamePart(name)));
  WriteLines(reader, judged, *out, buffer);
  if (reader.Failed()) return Tell(reading::kReadError, name, readError);
  out->End();
  if (!buffer.Flush()) return Tell(kOutputError, {}, buffer.Error());
  (void)reading::CloseText(source);
  return 0;
}

}  // namespace text_out
