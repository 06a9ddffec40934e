// The article's lines: read whole first, since whether a text is UTF-8 is
// told by all of it; then each line in its stored form.
#include "site/article_text.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <array>

#include "art/art_html.hpp"
#include "platform/text/text_decoding.hpp"
#include "reading/line_coding.hpp"
#include "reading/line_reader.hpp"

namespace site {

namespace {

// One line as read, kept with its cut mark because the second pass decodes it again and needs the
// same mark.
struct RawLine {
  std::string bytes;
  bool truncated;
};

// A picture's rows as its lines (for the words and the line count).
ArticleText PictureText(art::ArtPicture picture) {
  ArticleText text;
  text.readable = true;
  for (int row = 1; row <= picture.canvas.Rows(); ++row) text.lines.push_back(art::ArtRowText(picture, row));
  text.picture = std::move(picture);
  return text;
}

}  // namespace

// An ANSI picture returns at once. Other text takes two passes, as one bad byte near the end
// decides how the first line is shown. A failed open gives the empty result with readable false.
ArticleText ReadArticleText(const std::string& path) {
  if (std::optional<art::ArtPicture> picture = art::ReadArtFile(path)) return PictureText(std::move(*picture));
  ArticleText text;
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return text;
  std::vector<RawLine> raw;
  platform::Utf8Kind kind = platform::Utf8Kind::Plain;
  reading::LineReader reader(fd, [] { return true; });
  while (raw.size() < static_cast<std::size_t>(reading::kMaxLines) && !reader.AtEnd()) {
    bool truncated = false;
    const std::string_view line = reader.ReadLine(truncated);
    if (reader.Failed()) break;
    std::array<char, reading::kLineReadLimit> decoded;
    std::size_t length = 0;
    const platform::Utf8Kind lineKind = platform::DecodeUtf8Piece(line, truncated, raw.empty(), decoded.data(), length);
    // NotUtf8 is final, since only Plain can rise to Utf8: lines judged Plain, Utf8, NotUtf8, Utf8
    // leave kind at NotUtf8, and no line is decoded.
    if (lineKind == platform::Utf8Kind::NotUtf8) kind = lineKind;
    if (lineKind == platform::Utf8Kind::Utf8 && kind == platform::Utf8Kind::Plain) kind = lineKind;
    raw.push_back({std::string(line), truncated});
  }
  // Both tests are needed: a text of exactly kMaxLines lines stops the loop too, but has nothing
  // left out.
  text.report.leftOut = raw.size() == static_cast<std::size_t>(reading::kMaxLines) && !reader.AtEnd();
  text.readable = !reader.Failed();
  close(fd);
  text.utf8 = kind == platform::Utf8Kind::Utf8;
  text.lines.reserve(raw.size());
  for (std::size_t i = 0; i < raw.size(); ++i) {
    std::array<char, reading::kLineReadLimit> decoded;
    std::size_t length = raw[i].bytes.size();
    // The raw bytes stand unless this line decodes as UTF-8 itself, so a plain line passes
    // unchanged.
    std::string_view chars = raw[i].bytes;
    if (kind == platform::Utf8Kind::Utf8 &&
        platform::DecodeUtf8Piece(chars, raw[i].truncated, i == 0, decoded.data(), length) == platform::Utf8Kind::Utf8) {
      // This view points into decoded, which lives for one round only; the line is copied into
      // text.lines before the round ends.
      chars = {decoded.data(), length};
    }
    reading::StoredLine stored;
    text.report.cutLines += reading::MakeStoredLine(chars, raw[i].truncated, stored) ? 1 : 0;
    text.lines.emplace_back(stored.View());
  }
  return text;
}

}  // namespace site
