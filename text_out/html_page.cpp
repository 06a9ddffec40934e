// The text out as one standalone web page: a <pre> of the lines in the text
// area's colours, each code-page-437 byte as its picture with &, < and >
// escaped and byte 0 as the blank the PC showed. The VGA font of Debian's
// fonts-pc is embedded as a web font when it is installed, with the
// attribution its licence (CC BY-SA 4.0) asks for; a plain monospace font
// stands in otherwise. At 16 pixels the font's cells are the 9 x 16 of the
// VGA's text modes (the 9th dot repeating the 8th for the line-drawing
// characters C0-DF, blank for the rest, as the font draws them), and the
// lines stand 16 pixels apart, so block graphics touch without seams.
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <string>

#include "platform/pc/palette.hpp"
#include "platform/system/fd_io.hpp"
#include "platform/text/code_page.hpp"
#include "text_out/text_out.hpp"
#include "toolkit/look.hpp"

namespace text_out {

namespace {

constexpr std::size_t kMostFontBytes = 1 << 20;

constexpr std::string_view kAttribution =
    "Lettertype: Px IBM VGA9 uit The Ultimate Oldschool PC Font Pack, &#169; 2015-2016 VileR "
    "(<a href=\"https://int10h.org/oldschool-pc-fonts/\">int10h.org/oldschool-pc-fonts</a>), "
    "ongewijzigd ingebed onder de licentie "
    "<a href=\"https://creativecommons.org/licenses/by-sa/4.0/\">CC BY-SA 4.0</a>, zonder enige garantie.";

std::string Base64(const std::string& bytes) {
  static constexpr char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    const std::size_t n = std::min<std::size_t>(3, bytes.size() - i);
    std::uint32_t v = 0;
    for (std::size_t k = 0; k < 3; ++k) v = v << 8 | (k < n ? static_cast<unsigned char>(bytes[i + k]) : 0u);
    for (std::size_t k = 0; k < 4; ++k) out.push_back(k <= n ? kDigits[(v >> (18 - 6 * k)) & 63] : '=');
  }
  return out;
}

// The font file's bytes, or empty when it is not there (or not a font's size).
std::string ReadFont(const char* path) {
  const int fd = open(path, O_RDONLY | O_CLOEXEC);
  if (fd < 0) return {};
  std::string bytes(kMostFontBytes, '\0');
  const ssize_t n = platform::ReadFully(fd, bytes.data(), bytes.size());
  close(fd);
  bytes.resize(n > 0 && static_cast<std::size_t>(n) < kMostFontBytes ? static_cast<std::size_t>(n) : 0);
  return bytes;
}

class HtmlOut final : public TextOut {
 public:
  HtmlOut(OutputBuffer& out, bool monochrome, const char* fontPath, std::string style)
      : out_(out), attr_((monochrome ? toolkit::kMonochromeSet : toolkit::kColourSet).text), fontPath_(fontPath),
        style_(std::move(style)) {}

  void Begin(std::string_view name) override {
    const std::string font = ReadFont(fontPath_);
    embedded_ = !font.empty();
    const std::string fg = platform::CssColour(attr_ & 0x0F);
    const std::string bg = platform::CssColour((attr_ >> 4) & 0x07);
    out_.Append("<!DOCTYPE html>\n<html lang=\"nl\">\n<head>\n<meta charset=\"utf-8\">\n<title>");
    Chars(name, nullptr);
    out_.Append("</title>\n<style>\n");
    if (embedded_) {
      out_.Append("@font-face { font-family: \"Px IBM VGA9\"; src: url(data:font/ttf;base64,");
      out_.Append(Base64(font));
      out_.Append(") format(\"truetype\"); }\n");
    }
    out_.Append("html, body { margin: 0; background: " + bg + "; color: " + fg + "; }\n");
    out_.Append("pre { margin: 0; padding: 16px; font-family: ");
    out_.Append(embedded_ ? "\"Px IBM VGA9\", monospace" : "monospace");
    out_.Append("; font-size: 16px; line-height: 16px; tab-size: 8; white-space: pre; }\n");
    out_.Append("footer { padding: 0 16px 16px; font: 12px sans-serif; }\nfooter a { color: inherit; }\n");
    out_.Append(style_);
    out_.Append("</style>\n</head>\n<body>\n<pre>\n");  // a parser drops the newline right after <pre>
  }

  void Chars(std::string_view cp437, const bool* pictures) override {
    for (std::size_t i = 0; i < cp437.size(); ++i) {
      if (const std::size_t run = PlainRun(cp437.substr(i), "&<>"); run > 0) {
        out_.Append(cp437.substr(i, run));
        i += run - 1;
        continue;
      }
      const auto byte = static_cast<unsigned char>(cp437[i]);
      switch (byte) {
        case '&': out_.Append("&amp;"); break;
        case '<': out_.Append("&lt;"); break;
        case '>': out_.Append("&gt;"); break;
        case 0: out_.Append(" "); break;  // a page holds no NUL; the PC showed a blank
        default:
          const bool tab = byte == '\t' && (pictures == nullptr || !pictures[i]);
          out_.Append(tab ? std::string_view("\t") : platform::TextOutForm(byte));
      }
    }
  }

  void EndLine() override { out_.Append("\n"); }

  void End() override {
    out_.Append("</pre>\n");
    if (embedded_) {
      out_.Append("<footer>");
      out_.Append(kAttribution);
      out_.Append("</footer>\n");
    }
    out_.Append("</body>\n</html>\n");
  }

 protected:
  void Wide(std::string_view character) override { out_.Append(character); }

 private:
  OutputBuffer& out_;
  std::uint8_t attr_;
  const char* fontPath_;
  std::string style_;
  bool embedded_ = false;
};

}  // namespace

std::unique_ptr<TextOut> MakeHtmlOut(OutputBuffer& out, bool monochrome, const char* fontPath, std::string style) {
  return std::make_unique<HtmlOut>(out, monochrome, fontPath, std::move(style));
}

}  // namespace text_out
