// SAUCE from any bytes, and written then read back. Any bytes: the block
// found is never longer than the file, a record takes at least its 128
// bytes and no record none, and the block read alone (or the file's last
// bytes alone) gives the same record. A record written after any picture
// and its end-of-file byte reads back field for field (its texts as the
// fields hold them: cut at a NUL and to the field, trailing blanks left
// out), and the picture is exactly what stood before it.
// Input: a length and the picture, then the record's fields, then the rest
// as a file of its own.
#include <string>

#include "art/sauce.hpp"
#include "fuzz/fuzz_input.hpp"

namespace {

// A text as a field of width bytes keeps it.
std::string AsKept(std::string_view text, std::size_t width) {
  text = text.substr(0, width);
  text = text.substr(0, text.find('\0'));
  const std::size_t last = text.find_last_not_of(' ');
  return std::string(last == std::string_view::npos ? std::string_view() : text.substr(0, last + 1));
}

art::SauceRecord RecordFrom(fuzz::FuzzInput& in) {
  art::SauceRecord r;
  r.title = in.Bytes(static_cast<std::size_t>(in.Between(0, 40)));
  r.author = in.Bytes(static_cast<std::size_t>(in.Between(0, 24)));
  r.group = in.Bytes(static_cast<std::size_t>(in.Between(0, 24)));
  r.date = in.Bytes(static_cast<std::size_t>(in.Between(0, 10)));
  for (int i = 0; i < 4; ++i) r.fileSize = r.fileSize << 8 | in.Byte();
  r.dataType = in.Byte();
  r.fileType = in.Byte();
  for (std::uint16_t& info : r.typeInfo) info = static_cast<std::uint16_t>(in.Between(0, 65535));
  r.flags = in.Byte();
  r.fontName = in.Bytes(static_cast<std::size_t>(in.Between(0, 24)));
  const int comments = in.Between(0, 260);
  for (int i = 0; i < comments; ++i) r.comments.emplace_back(in.Bytes(static_cast<std::size_t>(in.Between(0, 70))));
  return r;
}

art::SauceRecord AsRead(art::SauceRecord r) {
  r.title = AsKept(r.title, 35);
  r.author = AsKept(r.author, 20);
  r.group = AsKept(r.group, 20);
  r.date = AsKept(r.date, 8);
  r.fontName = AsKept(r.fontName, 22);
  if (r.comments.size() > art::kSauceMostComments) r.comments.resize(art::kSauceMostComments);
  for (std::string& line : r.comments) line = AsKept(line, art::kSauceCommentBytes);
  return r;
}

void CheckAnyBytes(std::string_view file) {
  const art::SauceBlock block = art::FindSauce(file);
  fuzz::Expect(block.length <= file.size(), "a block longer than the file " + fuzz::Shown(file));
  fuzz::Expect(block.record ? block.length >= art::kSauceRecordBytes : block.length == 0,
               "a block of the wrong length");
  if (!block.record) return;
  const art::SauceBlock alone = art::FindSauce(file.substr(file.size() - block.length));
  fuzz::Expect(alone.record == block.record && alone.length == block.length, "the block alone reads otherwise");
  const std::size_t endBytes = std::min(file.size(), art::kSauceMostBlockBytes);
  const art::SauceBlock end = art::FindSauce(file.substr(file.size() - endBytes));
  fuzz::Expect(end.record == block.record && end.length == block.length, "the file's end alone reads otherwise");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::FuzzInput in(data, size);
  const std::string picture(in.Bytes(in.Byte()));
  const art::SauceRecord record = RecordFrom(in);
  const std::string file = picture + "\x1A" + art::SauceBytes(record);
  const art::SauceBlock block = art::FindSauce(file);
  fuzz::Expect(block.record.has_value(), "a written record is not found");
  fuzz::Expect(*block.record == AsRead(record), "a written record reads back otherwise: " + fuzz::Shown(file));
  fuzz::Expect(file.substr(0, file.size() - block.length) == picture,
               "the picture is not what stood before the record");
  CheckAnyBytes(file);
  CheckAnyBytes(in.Rest());
  return 0;
}
