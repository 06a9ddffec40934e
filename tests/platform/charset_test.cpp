// The terminal's character set: what the locale names, what each cell byte is
// sent as (its own character, a letter of the alternate set, or the ASCII
// stand-in), and that no form is ever a control byte.
#include "platform/text/charset.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "platform/text/glyph_stand_ins.hpp"
#include "platform/text/glyph_table.hpp"

namespace platform {
namespace {

// The string is read in pairs: the VT100 name of a drawing character, then the byte that this
// terminal wants for it. Xterm uses the names themselves and has no pair for 0, the solid block;
// the Linux console's string below has one.
constexpr std::string_view kXtermAcs = "``aaffggiijjkkllmmnnooppqqrrssttuuvvwwxxyyzz{{||}}~~";
constexpr std::string_view kLinuxAcs = "++,,--..00``aaffgghhiijjkkllmmnnooppqqrrssttuuvvwwxxyyzz{{||}}~~";
// ansi's acsc: the PC font's bytes, some of them controls (arrows at 0x10-0x19, the pound at 0x9C).
const std::string kAnsiAcs =
    "+\x10,\x11-\x18.\x19" "0\xdb`\x04" "a\xb1" "f\xf8g\xf1h\xb0j\xd9k\xbfl\xdam\xc0n\xc5o~p\xc4q\xc4r\xc4s_t\xc3u\xb4v\xc1w\xc2x\xb3y\xf3z\xf2{\xe3|\xd8}\x9c~\xfe";

TEST(Charset, TheLocaleNamesTheSet) {
  struct Case {
    const char* lcAll;
    bool utf8;
  };
  const Case cases[] = {{"C", false}, {"C.UTF-8", true}, {"POSIX", false},
                        {"nl_NL.UTF-8", true},          // not installed here: its name still says UTF-8
                        {"nl_NL.utf8", true},           // the same set as glibc's own names spell it
                        {"nl_NL.ISO-8859-1@euro", false}};
  const char* saved = std::getenv("LC_ALL");
  // A copy is needed, since setenv may invalidate the text that getenv points to. The old value is
  // put back at the end because the environment is shared by the whole test process.
  const std::optional<std::string> before = saved ? std::optional<std::string>(saved) : std::nullopt;
  for (const Case& c : cases) {
    // LC_ALL overrides LANG and the other LC_ variables, so the result does not depend on the
    // machine's own settings.
    setenv("LC_ALL", c.lcAll, 1);
    EXPECT_EQ(Charset::OfLocale().IsUtf8(), c.utf8) << c.lcAll;
  }
  setenv("LC_ALL", "nl_NL.ISO-8859-1@euro", 1);
  // The set's name is the part between the dot and the @, without the modifier.
  EXPECT_EQ(Charset::OfLocale().Name(), "ISO-8859-1");
  if (before) {
    setenv("LC_ALL", before->c_str(), 1);
  } else {
    unsetenv("LC_ALL");
  }
}

TEST(Charset, EncodesOnlyWhatTheSetHasAsOnePrintableByte) {
  const Charset latin1 = Charset::Named("ISO-8859-1");
  // An empty answer means that the set has no such character, which leaves the choice of another
  // form to the caller.
  EXPECT_EQ(latin1.Encode(U'é'), "\xe9");
  EXPECT_EQ(latin1.Encode(U'£'), "\xa3");
  EXPECT_EQ(latin1.Encode(U'═'), "");
  EXPECT_EQ(latin1.Encode(U'\u0085'), "");  // a C1 control is no text
  const Charset ascii = Charset::Named("ANSI_X3.4-1968");
  EXPECT_EQ(ascii.Encode(U'A'), "A");
  EXPECT_EQ(ascii.Encode(U'é'), "");
  // A Charset made without a name is UTF-8, where this character takes three bytes.
  EXPECT_EQ(Charset().Encode(U'═'), "\xe2\x95\x90");
  EXPECT_EQ(Charset::Named("no-such-set").Encode(U'A'), "A");  // taken as ASCII
}

TEST(Charset, FormsFromTheSetTheAlternateSetAndTheStandIns) {
  struct Case {
    const char* what;
    const char* codeset;
    std::string acsc;
    std::uint8_t byte;
    GlyphForm want;
  };
  const Case cases[] = {
      {"UTF-8 keeps the glyph", "UTF-8", std::string(kXtermAcs), 205, {"\xe2\x95\x90", false}},
      {"Latin-1 has e acute", "ISO-8859-1", std::string(kXtermAcs), 130, {"\xe9", false}},
      {"a double line as the single line", "ISO-8859-1", std::string(kXtermAcs), 205, {"q", true}},
      {"a corner", "ANSI_X3.4-1968", std::string(kXtermAcs), 201, {"l", true}},
      {"xterm has no block letter", "ANSI_X3.4-1968", std::string(kXtermAcs), 219, {"#", false}},
      {"the linux console has", "ANSI_X3.4-1968", std::string(kLinuxAcs), 219, {"0", true}},
      {"the light shade takes the board", "ANSI_X3.4-1968", std::string(kLinuxAcs), 176, {"h", true}},
      {"ansi draws with PC bytes", "ANSI_X3.4-1968", kAnsiAcs, 218, {"\xda", true}},
      {"but never with a control", "ANSI_X3.4-1968", kAnsiAcs, 26, {">", false}},
      {"nor with a C1 byte", "ANSI_X3.4-1968", kAnsiAcs, 156, {"L", false}},
      {"no alternate set", "ANSI_X3.4-1968", "", 205, {"=", false}},
      {"a letter without its accent", "ANSI_X3.4-1968", "", 137, {"e", false}},
      {"the blanks", "ANSI_X3.4-1968", "", 255, {" ", false}},
  };
  for (const Case& c : cases) {
    // The table has a form for each cell byte and is indexed by it directly.
    const GlyphForm form = TerminalGlyphForms(Charset::Named(c.codeset), c.acsc)[c.byte];
    EXPECT_EQ(form.bytes, c.want.bytes) << c.what;
    EXPECT_EQ(form.alternate, c.want.alternate) << c.what;
  }
}

// EUC-JP is here because its characters can take two bytes, and even there a cell must be sent as
// just one.
TEST(Charset, NoFormOutsideUtf8IsAControlByte) {
  for (const char* codeset : {"ANSI_X3.4-1968", "ISO-8859-1", "KOI8-R", "CP1252", "EUC-JP"}) {
    for (const std::string& acsc : {std::string(kXtermAcs), kAnsiAcs, std::string()}) {
      const GlyphForms forms = TerminalGlyphForms(Charset::Named(codeset), acsc);
      for (int b = 0; b < 256; ++b) {
        const GlyphForm& form = forms[static_cast<size_t>(b)];
        // An assertion that stops the test, since the next line reads the first byte of the form.
        ASSERT_EQ(form.bytes.size(), 1u) << codeset << " byte " << b;
        EXPECT_TRUE(PrintableByte(static_cast<unsigned char>(form.bytes[0]))) << codeset << " byte " << b;
      }
    }
  }
}

TEST(Charset, StandInsArePrintableAsciiAndAsciiStandsForItself) {
  for (int b = 0; b < 256; ++b) {
    const char c = kAsciiStandIns[static_cast<size_t>(b)];
    // Both bounds are needed: 0x7F is a control too, and where char is signed a byte from 0x80 up
    // is negative and fails the lower one.
    EXPECT_TRUE(c >= 0x20 && c < 0x7F) << b;
    if (b >= 32 && b < 127) {
      EXPECT_EQ(c, static_cast<char>(b)) << b;
    }
  }
}

TEST(Charset, DecodesTypedCharacters) {
  const Charset latin1 = Charset::Named("ISO-8859-1");
  // Only the first character is decoded; its length tells the caller how many bytes to take off
  // the input.
  const Utf8Char e = latin1.Decode("\xe9rest");
  EXPECT_EQ(e.status, Utf8Status::Ok);
  EXPECT_EQ(e.ch, U'é');
  EXPECT_EQ(e.length, 1u);
  const Charset eucJp = Charset::Named("EUC-JP");
  // The first byte of a pair on its own is incomplete and not invalid, so a reader can wait for
  // the second one. With it the character is whole, and the x after it is left alone.
  EXPECT_EQ(eucJp.Decode("\xa4").status, Utf8Status::Incomplete);
  const Utf8Char hiragana = eucJp.Decode("\xa4\xa2x");
  EXPECT_EQ(hiragana.status, Utf8Status::Ok);
  EXPECT_EQ(hiragana.ch, U'あ');
  EXPECT_EQ(hiragana.length, 2u);
  // In ASCII no further byte could make this one valid, so it is refused at once.
  EXPECT_EQ(Charset::Named("ANSI_X3.4-1968").Decode("\xe9").status, Utf8Status::Invalid);
}

}  // namespace
}  // namespace platform
