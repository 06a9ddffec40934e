// Reading and writing SAUCE: fixed fields at fixed places, numbers
// little-endian, everything checked against the bytes that are there.
#include "art/sauce.hpp"

#include <algorithm>

namespace art {

namespace {

constexpr std::string_view kRecordId = "SAUCE00";
constexpr std::string_view kCommentId = "COMNT";
constexpr char kEndOfFile = '\x1A';

// Where each field stands in the record, and how long it is.
struct Field {
  std::size_t at, length;
};
// The fields follow one another without gaps: 7 + 35 = 42, and so on to 106 + 22 = 128, the
// record's full size. Moving or resizing one shifts all that come after it.
constexpr Field kTitle{7, 35}, kAuthor{42, 20}, kGroup{62, 20}, kDate{82, 8};
constexpr std::size_t kFileSizeAt = 90, kDataTypeAt = 94, kFileTypeAt = 95, kTypeInfoAt = 96;
constexpr std::size_t kCommentsAt = 104, kFlagsAt = 105;
constexpr Field kFontName{106, 22};

// A text field without its padding: cut at a NUL, trailing blanks left out.
std::string TextOf(std::string_view bytes) {
  // Cutting at the NUL comes first, so blanks that stood before it are trailing by the next step.
  // Without a NUL, find gives npos and substr keeps the whole field.
  bytes = bytes.substr(0, bytes.find('\0'));
  const std::size_t last = bytes.find_last_not_of(' ');
  return std::string(last == std::string_view::npos ? std::string_view() : bytes.substr(0, last + 1));
}

std::string TextField(std::string_view record, Field field) { return TextOf(record.substr(field.at, field.length)); }

// Goes from the last byte to the first, so the lowest byte ends up lowest: 0x40 0x01 gives 0x0140,
// 320. The cast to unsigned char keeps a byte from 0x80 up from being sign-extended over the
// higher bits. At most 4 bytes fit the result.
std::uint32_t Number(std::string_view record, std::size_t at, int bytes) {
  std::uint32_t value = 0;
  for (int i = bytes - 1; i >= 0; --i)
    value = value << 8 | static_cast<unsigned char>(record[at + static_cast<std::size_t>(i)]);
  return value;
}

// Needs all 128 bytes, as the fields are read without a length check. The comments stay empty
// here; FindSauce fills them in, because they lie outside the record.
SauceRecord RecordOf(std::string_view record) {
  SauceRecord r;
  r.title = TextField(record, kTitle);
  r.author = TextField(record, kAuthor);
  r.group = TextField(record, kGroup);
  r.date = TextField(record, kDate);
  r.fileSize = Number(record, kFileSizeAt, 4);
  r.dataType = static_cast<std::uint8_t>(record[kDataTypeAt]);
  r.fileType = static_cast<std::uint8_t>(record[kFileTypeAt]);
  for (std::size_t i = 0; i < r.typeInfo.size(); ++i) {
    r.typeInfo[i] = static_cast<std::uint16_t>(Number(record, kTypeInfoAt + 2 * i, 2));
  }
  r.flags = static_cast<std::uint8_t>(record[kFlagsAt]);
  r.fontName = TextField(record, kFontName);
  return r;
}

// The comment lines before the record, when the block is where count puts it.
std::optional<std::vector<std::string>> CommentsBefore(std::string_view beforeRecord, std::size_t count) {
  const std::size_t blockBytes = kCommentId.size() + count * kSauceCommentBytes;
  // The size test also keeps the subtraction below from wrapping around when the count claims more
  // lines than there are bytes.
  if (count == 0 || beforeRecord.size() < blockBytes) return std::nullopt;
  const std::string_view block = beforeRecord.substr(beforeRecord.size() - blockBytes);
  if (!block.starts_with(kCommentId)) return std::nullopt;
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < count; ++i) {
    lines.push_back(TextOf(block.substr(kCommentId.size() + i * kSauceCommentBytes, kSauceCommentBytes)));
  }
  return lines;
}

// Fills the field to its end whatever the text's length: 3 characters in a field of 35 are
// followed by 32 pads, and longer text is cut. The field must lie inside record, which is never
// grown.
void PutText(std::string& record, Field field, std::string_view text, char pad) {
  const std::string_view fitted = text.substr(0, field.length);
  std::copy(fitted.begin(), fitted.end(), record.begin() + static_cast<long>(field.at));
  std::fill_n(record.begin() + static_cast<long>(field.at + fitted.size()), field.length - fitted.size(), pad);
}

// The counterpart of Number, lowest byte first: 320 in two bytes is written as 0x40 0x01.
void PutNumber(std::string& record, std::size_t at, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) record[at + static_cast<std::size_t>(i)] = static_cast<char>(value >> (8 * i) & 0xFF);
}

}  // namespace

// Works backwards from the end: the record first, since its count tells where the comment block
// would start, then the end-of-file byte before whatever was found.
SauceBlock FindSauce(std::string_view fileEnd) {
  SauceBlock found;
  if (fileEnd.size() < kSauceRecordBytes) return found;
  const std::string_view record = fileEnd.substr(fileEnd.size() - kSauceRecordBytes);
  if (!record.starts_with(kRecordId)) return found;
  found.record = RecordOf(record);
  found.length = kSauceRecordBytes;
  const std::string_view before = fileEnd.substr(0, fileEnd.size() - kSauceRecordBytes);
  // Read as unsigned, or counts above 127 could turn negative and become huge as a size_t.
  const std::size_t count = static_cast<unsigned char>(record[kCommentsAt]);
  if (auto comments = CommentsBefore(before, count)) {
    found.length += kCommentId.size() + count * kSauceCommentBytes;
    found.record->comments = std::move(*comments);
  }
  // The number of bytes left before the block. With 1000 bytes and 2 comments the block takes 128
  // + 5 + 128 = 261, so byte 738 is looked at, and an end-of-file byte there makes the length 262.
  // Only one is taken; an earlier one stays with the picture. The test for 0 guards the index when
  // the block is all there is.
  const std::size_t picture = fileEnd.size() - found.length;
  if (picture > 0 && fileEnd[picture - 1] == kEndOfFile) ++found.length;
  return found;
}

std::string SauceBytes(const SauceRecord& record) {
  // The count is stored in one byte, so lines past 255 are dropped here, before both the block and
  // the count are written.
  const std::size_t count = std::min(record.comments.size(), kSauceMostComments);
  std::string bytes;
  if (count > 0) {
    bytes = kCommentId;
    for (std::size_t i = 0; i < count; ++i) {
      std::string line(kSauceCommentBytes, ' ');
      PutText(line, {0, kSauceCommentBytes}, record.comments[i], ' ');
      bytes += line;
    }
  }
  std::string r(kSauceRecordBytes, '\0');
  PutText(r, {0, kRecordId.size()}, kRecordId, ' ');
  PutText(r, kTitle, record.title, ' ');
  PutText(r, kAuthor, record.author, ' ');
  PutText(r, kGroup, record.group, ' ');
  PutText(r, kDate, record.date, ' ');
  PutNumber(r, kFileSizeAt, record.fileSize, 4);
  r[kDataTypeAt] = static_cast<char>(record.dataType);
  r[kFileTypeAt] = static_cast<char>(record.fileType);
  for (std::size_t i = 0; i < record.typeInfo.size(); ++i) PutNumber(r, kTypeInfoAt + 2 * i, record.typeInfo[i], 2);
  // The number of lines written above, not the size of record.comments, so that FindSauce looks
  // for "COMNT" where it really stands.
  r[kCommentsAt] = static_cast<char>(count);
  r[kFlagsAt] = static_cast<char>(record.flags);
  PutText(r, kFontName, record.fontName, '\0');
  return bytes + r;
}

// The file type is only compared under the character data type, because its numbers are counted
// separately for each data type.
bool IsAnsiPicture(const SauceRecord& record) {
  return record.dataType == kSauceCharacter &&
         (record.fileType == kSauceAscii || record.fileType == kSauceAnsi || record.fileType == kSauceAnsiMation);
}

int SauceColumns(const SauceRecord& record) { return IsAnsiPicture(record) ? record.typeInfo[0] : 0; }

// The same bit in a record of another kind is ignored.
bool IceColours(const SauceRecord& record) { return IsAnsiPicture(record) && (record.flags & 0x01) != 0; }

// Bit 0 is shifted out first: flags 0x05 give 2, nine dots, with iCE colours set as well. Unlike
// IceColours, this doesn't check what kind of file the record describes.
LetterSpacing SpacingOf(const SauceRecord& record) {
  switch ((record.flags >> 1) & 0x03) {
    case 1: return LetterSpacing::EightDots;
    case 2: return LetterSpacing::NineDots;
    default: return LetterSpacing::Unsaid;
  }
}

}  // namespace art
