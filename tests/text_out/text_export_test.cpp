// The text out in UTF-8 (--utf8): a table of texts against the UTF-8 they
// give, by the viewer's reading rules, whole lines and all of them; texts
// given through a pipe (where the UTF-8 rule is decided on bytes kept
// aside); the set named with -c; and the round trip: the text out, read by
// the viewer again, fills the store exactly as the text itself did.
#include "text_out/text_export.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <thread>

#include "art/sauce.hpp"
#include "tests/viewer/viewer_fixture.hpp"
#include "viewer/line_store.hpp"

namespace text_out {
namespace {

using viewer::testing::ViewerTest;

// Every byte of code page 437: 10 and 13 end lines, 26 the text, so they
// stand where they cut it into three lines.
std::string AllBytes() {
  std::string text;
  for (int b = 0; b < 256; ++b) {
    if (b != 26) text.push_back(static_cast<char>(b));
  }
  return text + "\x1A" "behind the end";
}

std::string AllBytesAsUtf8() {
  return std::string("\0", 1) + "☺☻♥♦♣♠•◘\t\n♂♀\n♫☼►◄↕‼¶§▬↨↑↓←∟↔▲▼ !\"#$%&'()*+,-./0123456789:;<=>?@"
         "ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`abcdefghijklmnopqrstuvwxyz{|}~⌂ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒ"
         "áíóúñÑªº¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00A0\n";
}

// A SAUCE record with a comment, written without the end-of-file byte before it.
std::string SauceBlock() {
  art::SauceRecord record;
  record.title = "Titel";
  record.comments = {"Commentaar"};
  return art::SauceBytes(record);
}

std::string Lines(int count, const std::string& prefix, const char* end) {
  return test_support::NumberedLines(count, prefix, end);
}

struct ExportCase {
  const char* name;
  std::string text;
  std::string utf8;
  std::string charset = {};
};

const ExportCase kCases[] = {
    {"every byte of code page 437", AllBytes(), AllBytesAsUtf8()},
    {"CR only", "A\rB\r", "A\nB\n"},
    {"LF", "A\nB\n", "A\nB\n"},
    {"CR LF", "A\r\nB\r\n", "A\nB\n"},
    {"CR CR LF and LF CR", "A\r\r\nB\n\rC", "A\n\nB\n\nC\n"},
    {"Ctrl-Z in the middle", "A\r\nB\x1A" "C\r\n", "A\nB\n"},
    {"the last line without an end, tabs kept", "a\tb\r\n\tc", "a\tb\n\tc\n"},
    {"an empty text", "", ""},
    {"a 300-character line whole", std::string(300, 'x') + "\r\n", std::string(300, 'x') + "\n"},
    {"70000 lines, all of them", Lines(70000, "Regel", "\r\n"), Lines(70000, "Regel", "\n")},
    {"UTF-8: pictures stay pictures, what code page 437 lacks is kept",
     "A\xE2\x97\x98" "B\xE2\x97\x8B\tC \xE2\x82\xAC t\xC3\xA3o \xCE\xB2\n", "A◘B○\tC € tão β\n"},
    {"UTF-8: a C1 control is no character to show", "a\xC2\x9B" "b\xC3\xA9\n", "a?bé\n"},
    {"UTF-8: a byte order mark is left out", "\xEF\xBB\xBF" "caf\xC3\xA9\n", "café\n"},
    {"UTF-8 cut across the read buffer", std::string(8191, 'x') + "\xC3\xA9\n", std::string(8191, 'x') + "é\n"},
    {"UTF-8 until a byte that cannot be: code page 437 all through",
     "caf\xC3\xA9\n" + std::string(9000, 'y') + "\n\x82\n", "caf├⌐\n" + std::string(9000, 'y') + "\né\n"},
    {"a SAUCE block is no part of the text", "A\r\nB\r\n" + SauceBlock(), "A\nB\n"},
    {"nor with a set named", "A\r\nB" + SauceBlock(), "A\nB\n", "cp850"},
    {"Latin-1 named", "Caf\xE9 na\xEFve\r\n", "Café naïve\n", "latin1"},
    {"cp850 named, what code page 437 lacks kept", "\xC9\xCD\xBB \x82t\x82 \xB5 \x01\n", "╔═╗ été Á ☺\n", "cp850"},
    {"cp1252 named: the euro and the quotes", "\x80 \x93ja\x94\n", "€ “ja”\n", "cp1252"},
    {"a byte that is no UTF-8, named as UTF-8", "a\xFF" "b\n", "a?b\n", "utf-8"},
    {"UTF-16 named, its characters cut between reads", [] {
       std::string text = "\xFF\xFE";                                         // little-endian
       for (int i = 0; i < 300; ++i) text += "\x34\xD8\x1E\xDD";             // U+1D11E, two units
       return text + std::string("\xE9\x00\n\x00", 4);                      // é and LF
     }(), [] {
       std::string text;
       for (int i = 0; i < 300; ++i) text += "𝄞";
       return text + "é\n";
     }(), "utf-16"},
};

class TextExport : public ViewerTest, public ::testing::WithParamInterface<ExportCase> {
 protected:
  // The text out of path (or "-" reading fd) in UTF-8, and the exit code.
  std::string Export(const std::string& path, int& code, const std::string& charset) {
    const std::string out = scratch.File("out");
    const int fd = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    code = ExportText({ExportForm::Utf8, path, charset, false}, fd);
    close(fd);
    return scratch.Read("out");
  }
  std::vector<std::string> StoreOf(const std::string& path) {
    Load(path);
    std::vector<std::string> lines;
    for (int n = 1; n <= state.LineCount; ++n)
      lines.emplace_back(viewer::FetchLine(state, static_cast<std::uint16_t>(n)).View());
    return lines;
  }
};

TEST_P(TextExport, GivesItsUtf8AndTheSameStoreAgain) {
  const ExportCase& c = GetParam();
  console.onIdle = [](platform::HeadlessConsole& con) { con.PushKey('x'); };  // notices of cut lines
  const std::string path = scratch.Write("TEKST.TXT", c.text);
  int code = -1;
  const std::string utf8 = Export(path, code, c.charset);
  EXPECT_EQ(code, 0);
  EXPECT_EQ(utf8, c.utf8);
  if (!c.charset.empty()) return;  // the text out is UTF-8, not the set named
  Start("");
  const std::vector<std::string> store = StoreOf(path);
  EXPECT_EQ(StoreOf(scratch.Write("UIT.TXT", utf8)), store);
}

INSTANTIATE_TEST_SUITE_P(Texts, TextExport, ::testing::ValuesIn(kCases), [](const auto& param) {
  std::string name;
  for (char ch : std::string(param.param.name)) name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
  return name;
});

// Through a pipe the text cannot be read twice: the bytes after the first
// one above 127 are kept aside until the rule is decided.
TEST_F(ViewerTest, APipedTextIsJudgedWholeLikeAFile) {
  const struct {
    std::string text, utf8;
  } cases[] = {
      {"ASCII eerst\n" + std::string(20000, 'a') + "\n\xE2\x94\x80 na 20000 tekens\n",
       "ASCII eerst\n" + std::string(20000, 'a') + "\n─ na 20000 tekens\n"},
      {"\xE2\x94\x80\n" + std::string(20000, 'a') + "\n\xC4\n", "ΓöÇ\n" + std::string(20000, 'a') + "\n─\n"},
  };
  for (const auto& c : cases) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    std::thread writer([&] {
      for (std::size_t at = 0; at < c.text.size(); at += 1000) {  // in pieces, as a pipe brings it
        const std::string piece = c.text.substr(at, 1000);
        ASSERT_EQ(write(fds[1], piece.data(), piece.size()), static_cast<ssize_t>(piece.size()));
      }
      close(fds[1]);
    });
    const std::string out = scratch.File("out");
    const int fd = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    EXPECT_EQ(ExportText({ExportForm::Utf8, "/proc/self/fd/" + std::to_string(fds[0]), {}, false}, fd), 0);
    close(fd);
    writer.join();
    close(fds[0]);
    EXPECT_EQ(scratch.Read("out"), c.utf8);
  }
}

}  // namespace
}  // namespace text_out
