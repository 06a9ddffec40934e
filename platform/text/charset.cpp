// The character set through iconv: a set of single bytes is read into a
// table of 256 characters once; a set with characters of several bytes
// (EUC, GB18030, Big5) decodes typed input through iconv each time and sends
// only its single printable bytes.
#include "platform/text/charset.hpp"

#include <iconv.h>
#include <langinfo.h>
#include <locale.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>

#include "platform/text/glyph_stand_ins.hpp"
#include "platform/text/glyph_table.hpp"

namespace platform {

// Holds one iconv descriptor for as long as any Charset copy shares it. The value -1 is what
// iconv_open returns on failure, so the destructor closes only a descriptor that was really
// opened. Copies also share its conversion state, which is why DecodeThrough resets it before each
// use.
struct Charset::Converter {
  iconv_t toUnicode = reinterpret_cast<iconv_t>(-1);
  ~Converter() {
    if (toUnicode != reinterpret_cast<iconv_t>(-1)) iconv_close(toUnicode);
  }
};

namespace {

// Naming the byte order keeps iconv from writing a byte order mark first, and matches the
// low-byte-first assembly in DecodeThrough.
constexpr const char* kUnicode = "UTF-32LE";
constexpr const char* kAscii = "ANSI_X3.4-1968";

// Decodes the first character of bytes through cd.
Utf8Char DecodeThrough(iconv_t cd, std::string_view bytes) {
  char input[8];
  const size_t length = std::min(bytes.size(), sizeof input);
  std::copy_n(bytes.data(), length, input);
  // Room for exactly one UTF-32 character makes iconv stop after the first. Given "ab" in an
  // ASCII-compatible set, it writes 'a', advances in by 1 and returns -1 for lack of space. A full
  // output therefore means success, and must be tested before result.
  unsigned char output[4];
  char* in = input;
  size_t inLeft = length;
  char* out = reinterpret_cast<char*>(output);
  size_t outLeft = sizeof output;
  iconv(cd, nullptr, nullptr, nullptr, nullptr);  // from the initial shift state
  const size_t result = iconv(cd, &in, &inLeft, &out, &outLeft);
  const int error = errno;
  if (outLeft == 0) {
    const char32_t ch = static_cast<char32_t>(output[0] | output[1] << 8 | output[2] << 16 | output[3] << 24);
    return {Utf8Status::Ok, ch, static_cast<size_t>(in - input)};
  }
  // EINVAL means the bytes end inside a character, so more input may complete it. Anything else
  // without output counts as one invalid byte, which lets a caller step past it.
  if (result == static_cast<size_t>(-1) && error == EINVAL) return {Utf8Status::Incomplete, 0, 0};
  return {Utf8Status::Invalid, 0, 1};
}

// The codeset a locale name gives after its dot: "nl_NL.UTF-8@euro" gives "UTF-8".
std::string CodesetInName(std::string_view name) {
  const size_t dot = name.find('.');
  if (dot == std::string_view::npos) return {};
  const std::string_view rest = name.substr(dot + 1);
  // Without an '@', find gives npos and substr keeps the whole rest.
  return std::string(rest.substr(0, rest.find('@')));
}

}  // namespace

bool NamesUtf8(std::string_view codeset) {
  std::string folded;
  for (char c : codeset) {
    if (c == '-' || c == '_') continue;
    folded.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
  }
  return folded == "utf8";
}

Charset::Charset() = default;

Charset Charset::Named(std::string_view codeset) {
  Charset set;
  set.name_ = std::string(codeset);
  // The table stays all zero for UTF-8; Encode and Decode test utf8_ before they would read it.
  if (NamesUtf8(codeset)) return set;
  set.utf8_ = false;
  auto converter = std::make_shared<Converter>();
  converter->toUnicode = iconv_open(kUnicode, set.name_.c_str());
  const bool known = converter->toUnicode != reinterpret_cast<iconv_t>(-1);
  for (int byte = 0; byte < 256; ++byte) {
    if (!known) {
      set.byteChar_[static_cast<size_t>(byte)] = byte < 0x80 ? static_cast<char32_t>(byte) : 0;
      continue;
    }
    const char single = static_cast<char>(byte);
    const Utf8Char c = DecodeThrough(converter->toUnicode, std::string_view(&single, 1));
    // A lead byte alone is Incomplete, which marks the set as multi-byte. Its entry becomes 0, so
    // Encode does not send half a character.
    if (c.status == Utf8Status::Incomplete) set.multiByte_ = true;
    set.byteChar_[static_cast<size_t>(byte)] = c.status == Utf8Status::Ok ? c.ch : 0;
  }
  if (known) set.converter_ = std::move(converter);
  return set;
}

std::string LocaleCodeset() {
  if (locale_t locale = newlocale(LC_CTYPE_MASK, "", static_cast<locale_t>(nullptr))) {
    // Copied before freelocale, since the returned string may belong to the locale.
    const std::string codeset = nl_langinfo_l(CODESET, locale);
    freelocale(locale);
    return codeset;
  }
  for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value == nullptr || *value == '\0') continue;
    const std::string codeset = CodesetInName(value);
    // The first non-empty variable decides, even without a codeset: LC_ALL=nl_NL gives ASCII here
    // whatever LANG says.
    return codeset.empty() ? kAscii : codeset;
  }
  return kAscii;
}

Charset Charset::OfLocale() { return Named(LocaleCodeset()); }

std::string Charset::Encode(char32_t ch) const {
  std::string out;
  if (utf8_) {
    AppendUtf8(out, ch);
    return out;
  }
  for (int byte = 0x20; byte < 256; ++byte) {
    if (byteChar_[static_cast<size_t>(byte)] == ch && PrintableByte(static_cast<unsigned char>(byte))) {
      out.push_back(static_cast<char>(byte));
      break;
    }
  }
  return out;
}

Utf8Char Charset::Decode(std::string_view bytes) const {
  if (utf8_) return DecodeUtf8(bytes);
  if (multiByte_ && converter_ != nullptr) return DecodeThrough(converter_->toUnicode, bytes);
  const char32_t ch = byteChar_[static_cast<unsigned char>(bytes[0])];
  // Entry 0 means no character, except for the NUL byte, which really decodes to 0.
  if (ch == 0 && bytes[0] != '\0') return {Utf8Status::Invalid, 0, 1};
  return {Utf8Status::Ok, ch, 1};
}

GlyphForms TerminalGlyphForms(const Charset& charset, std::string_view acsc) {
  // The bytes the terminal draws each line-drawing letter with, where they are printable.
  std::array<int, 128> acs;
  acs.fill(-1);
  // Stopping at i + 1 drops an unpaired last letter.
  for (size_t i = 0; i + 1 < acsc.size(); i += 2) {
    const auto letter = static_cast<unsigned char>(acsc[i]);
    const auto drawn = static_cast<unsigned char>(acsc[i + 1]);
    if (letter < 128 && PrintableByte(drawn)) acs[letter] = drawn;
  }
  GlyphForms forms;
  for (int byte = 0; byte < 256; ++byte) {
    GlyphForm& form = forms[static_cast<size_t>(byte)];
    const char32_t glyph = GlyphOf(static_cast<unsigned char>(byte));
    form.bytes = charset.Encode(glyph);
    if (!form.bytes.empty()) continue;
    for (const AcsStandIn& standIn : kAcsStandIns) {
      if (standIn.glyph != glyph) continue;
      for (char letter : standIn.letters) {
        // The first listed letter the terminal can draw wins; once bytes is filled, later ones are
        // passed over.
        if (form.bytes.empty() && acs[static_cast<unsigned char>(letter)] >= 0) {
          form = {std::string(1, static_cast<char>(acs[static_cast<unsigned char>(letter)])), true};
        }
      }
    }
    // The last resort leaves alternate false and ensures that no form is empty.
    if (form.bytes.empty()) form.bytes.assign(1, kAsciiStandIns[static_cast<size_t>(byte)]);
  }
  return forms;
}

}  // namespace platform
