// SAUCE, the record that drawing programs of the time put at the end of a
// picture: 128 bytes that begin with "SAUCE00" (title, author, group, date,
// the size the file had, what it holds and how wide it is, flags such as
// iCE colours), an optional comment block of 64-byte lines before it that
// begins with "COMNT", and usually an end-of-file byte (Ctrl-Z) before both.
//
// The record is only ever where it must be, in the last 128 bytes; a comment
// block only where the record's count puts it. Nothing the record claims is
// trusted for the picture's length: the picture is every byte before the
// block, whatever the file-size field says.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace art {

inline constexpr std::size_t kSauceRecordBytes = 128;
inline constexpr std::size_t kSauceCommentBytes = 64;
inline constexpr std::size_t kSauceMostComments = 255;
// The most bytes a SAUCE block takes at a file's end: the end-of-file byte,
// "COMNT" with 255 lines, the record.
inline constexpr std::size_t kSauceMostBlockBytes = 1 + 5 + kSauceMostComments * kSauceCommentBytes + kSauceRecordBytes;

// What the record's data type and file type say the file holds.
inline constexpr std::uint8_t kSauceCharacter = 1;  // data type: text in cells
inline constexpr std::uint8_t kSauceAscii = 0;      // file types of character data
inline constexpr std::uint8_t kSauceAnsi = 1;
inline constexpr std::uint8_t kSauceAnsiMation = 2;

// The record's fields. Texts are code page 437 as written, without the
// blanks and NULs that pad them (and without anything after a NUL).
struct SauceRecord {
  std::string title;           // at most 35 characters
  std::string author;          // at most 20
  std::string group;           // at most 20
  std::string date;            // CCYYMMDD, at most 8
  std::uint32_t fileSize = 0;  // the size the record claims for the file before it; never trusted
  std::uint8_t dataType = 0;
  std::uint8_t fileType = 0;
  std::array<std::uint16_t, 4> typeInfo{};  // TInfo1-4: for character data the width and the rows
  std::uint8_t flags = 0;                   // bit 0 iCE colours, bits 1-2 letter spacing, 3-4 aspect
  std::string fontName;                     // TInfoS, at most 22
  std::vector<std::string> comments;        // the comment block's lines, at most 64 characters each

  friend bool operator==(const SauceRecord&, const SauceRecord&) = default;
};

// How wide the record says a picture's letters stand (flags bits 1-2).
enum class LetterSpacing {
  Unsaid,     // 00, or the reserved 11
  EightDots,  // 01
  NineDots,   // 10: the VGA's 9th column
};

// A SAUCE block found at a file's end.
struct SauceBlock {
  std::optional<SauceRecord> record;
  // Bytes the block takes at the end: the record, its comment block where
  // one is, and the end-of-file byte right before them; 0 without a record.
  std::size_t length = 0;
};

// The block at the end of fileEnd (a whole file, or at least its last
// kSauceMostBlockBytes bytes). A record cut short, or one whose comment
// block is not where its count says, has no comments there: those bytes
// stay the picture's.
SauceBlock FindSauce(std::string_view fileEnd);

// The comment block (when there are comments) and the record for record, as
// a drawing program writes them after the picture and its end-of-file
// byte: texts padded with blanks (the font name with NULs), cut to their
// fields, at most 255 comments.
std::string SauceBytes(const SauceRecord& record);

// True for the character data this program draws as ANSI: plain text, ANSI
// and ANSI animations.
bool IsAnsiPicture(const SauceRecord& record);
// The width the record gives a character picture (TInfo1); 0 when it says none.
int SauceColumns(const SauceRecord& record);
// True when attribute bit 7 makes the background bright instead of blinking.
bool IceColours(const SauceRecord& record);
LetterSpacing SpacingOf(const SauceRecord& record);

}  // namespace art
