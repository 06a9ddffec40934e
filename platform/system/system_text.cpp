// The reasons of failed system calls in Dutch, and safe text from outside.
#include "platform/system/system_text.hpp"

#include <cerrno>
#include <cstring>

#include "platform/text/utf8.hpp"

namespace platform {

namespace {
constexpr char kStandIn = '?';

// Tab and newline count as control characters too, so text that went through Printable stays on
// one line.
bool IsControl(char32_t ch) { return ch < 0x20 || (ch >= 0x7F && ch <= 0x9F); }
}  // namespace

std::string Printable(std::string_view text) {
  std::string out;
  if (!IsUtf8(text)) {
    // The cast keeps a high byte within 0x80 to 0xFF; a signed char would widen to a huge value
    // and slip past the C1 range. Byte 0x9B becomes "?", 0xE9 stays.
    for (char c : text) out.push_back(IsControl(static_cast<unsigned char>(c)) ? kStandIn : c);
    return out;
  }
  while (!text.empty()) {
    const Utf8Char decoded = DecodeUtf8(text);
    // Judged by character, not by byte: U+009B (C2 9B) becomes one "?", while U+00DB (C3 9B) is
    // kept whole although its second byte is the same.
    if (IsControl(decoded.ch)) {
      out.push_back(kStandIn);
    } else {
      out.append(text.substr(0, decoded.length));
    }
    text.remove_prefix(decoded.length);
  }
  return out;
}

std::string ReasonText(int error) {
  switch (error) {
    case ENOENT: return "het bestand bestaat niet";
    case EACCES:
    case EPERM: return "geen toegang, de rechten staan het niet toe";
    case EISDIR: return "het is een map, geen bestand";
    case ENOTDIR: return "een deel van het pad is geen map";
    case ENAMETOOLONG: return "de naam is te lang";
    case ELOOP: return "te veel symbolische koppelingen achter elkaar";
    case EMFILE:
    case ENFILE: return "te veel bestanden tegelijk open";
    case ENOMEM: return "te weinig geheugen";
    case E2BIG: return "de omgeving is te groot";
    case EIO: return "een fout van het apparaat bij het lezen";
    case ENOEXEC: return "het is geen programma dat dit systeem kan starten";
    case ETXTBSY: return "het bestand wordt op dit moment beschreven";
    case ENOSPC: return "de schijf is vol";
    case EDQUOT: return "de schijfruimte van de gebruiker is op";
    case EROFS: return "de schijf kan alleen gelezen worden";
    case EEXIST: return "er staat al een bestand met die naam";
    case ENXIO: return "het apparaat is er niet (of niemand leest)";
    case EPIPE: return "wie het las, leest niet meer";
    case EINVAL: return "een ongeldige waarde";
    // strerror follows the program's locale, so its words may come in another language or
    // character set; Printable takes either, byte by byte when they are not UTF-8.
    default: return "systeemfout " + std::to_string(error) + " (" + Printable(std::strerror(error)) + ")";
  }
}

}  // namespace platform
