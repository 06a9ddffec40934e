// The transcoder through iconv, from the set named to UTF-8. What iconv
// cannot take is passed over byte by byte as "?" (a byte that is no
// character of the set), so nothing of the text is lost silently.
#include "platform/text/text_transcoder.hpp"

#include <iconv.h>

#include <cerrno>
#include <cstdint>

namespace platform {

namespace {

const iconv_t kNoDescriptor = reinterpret_cast<iconv_t>(static_cast<std::intptr_t>(-1));
constexpr char kReplacement = '?';

}  // namespace

std::unique_ptr<TextTranscoder> TextTranscoder::Open(const std::string& charset) {
  if (charset.empty()) return nullptr;
  const iconv_t cd = iconv_open("UTF-8", charset.c_str());
  if (cd == kNoDescriptor) return nullptr;
  return std::unique_ptr<TextTranscoder>(new TextTranscoder(cd));
}

TextTranscoder::~TextTranscoder() { iconv_close(static_cast<iconv_t>(cd_)); }

std::size_t TextTranscoder::Convert(std::string_view in, bool last, char* out) {
  const std::size_t room = RoomFor(in.size());  // what the caller gave room for (E2BIG carries the rest)
  // Only a character cut off before is joined to the new bytes; they are read where they lie otherwise.
  std::string joined;
  if (!carry_.empty()) {
    joined = carry_;
    joined.append(in);
    carry_.clear();
    in = joined;
  }
  char* from = const_cast<char*>(in.data());  // iconv takes char**; it only reads the input
  std::size_t fromLeft = in.size();
  char* to = out;
  std::size_t toLeft = room;
  const auto cd = static_cast<iconv_t>(cd_);
  while (fromLeft > 0) {
    if (iconv(cd, &from, &fromLeft, &to, &toLeft) != static_cast<std::size_t>(-1)) break;
    if ((errno == EINVAL && !last) || errno == E2BIG || toLeft == 0) {  // goes on in the next piece (or call)
      carry_.assign(from, fromLeft);
      break;
    }
    // No character of the set (or cut off at the very end): "?" for its byte.
    *to++ = kReplacement;
    --toLeft;
    ++from;
    --fromLeft;
  }
  if (last) {
    std::size_t flushed = toLeft;
    iconv(cd, nullptr, nullptr, &to, &flushed);  // a stateful set's way back to its initial state
    toLeft = flushed;
  }
  return static_cast<std::size_t>(to - out);
}

}  // namespace platform
