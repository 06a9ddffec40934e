// The text screen's writing, scrolling, key and pause rules.
#include "intro/text_screen.hpp"

#include <algorithm>
#include <utility>

#include "intro/error_explanation.hpp"
#include "intro/error_report.hpp"
#include "platform/system/program_outcome.hpp"

namespace intro {

namespace {
// Keeps a cursor, an attribute and an end-of-row flag, and turns text into cells of the video
// memory through them. WriteText sends each byte to ControlCode or to PutCharacter, which advances
// the cursor and puts off the scroll after a full row 24 or 25; SyncCursor then passes the
// position on. A bad position or argument ends in StopWithError, which writes its report with the
// same routines and throws.
constexpr std::uint8_t kBell = 7, kTab = 9, kLineFeed = 10, kHome = 11, kFormFeed = 12,
                       kReturn = 13, kRight = 28, kLeft = 29, kUp = 30, kDown = 31;
constexpr int kTabWidth = 8;

bool IsControl(std::uint8_t ch) {
  return ch == kBell || (ch >= kTab && ch <= kReturn) || (ch >= kRight && ch <= kDown);
}
}  // namespace

TextScreen::TextScreen(platform::Console& console) : console_(console), video_(console.Video()) {
  video_.SetCursorVisible(false);
  SyncCursor();
}

bool TextScreen::OnDisplay(int row, int column) const {
  const int rows = std::min(kRows, std::min(video_.Rows(), console_.DisplayRows()));
  const int columns = std::min(kColumns, std::min(video_.Columns(), console_.DisplayColumns()));
  return row >= 1 && row <= rows && column >= 1 && column <= columns;
}

void TextScreen::CheckPosition(int row, int column) {
  if (OnDisplay(row, column)) return;
  // Only a position valid on 80 x 25 but cut off by a smaller display gets the size explanation,
  // such as (25, 1) on 24 rows; otherwise the empty text selects the general one.
  const bool onScreen = row >= 1 && row <= kRows && column >= 1 && column <= kColumns;
  const std::string why =
      onScreen ? DisplaySizeExplanation(kColumns, kRows, console_.DisplayColumns(), console_.DisplayRows()) : "";
  StopWithError(ErrorNumber::IllegalCall, why);
}

void TextScreen::MoveCursor(int row, int column) {
  CheckPosition(row, column);
  row_ = row;
  column_ = column;
  endOfRow_ = false;
  SyncCursor();
}

void TextScreen::WriteText(std::string_view text) {
  const auto length = static_cast<int>(text.size());
  // From column 70, 11 characters end in column 80 and stay; 12 would reach 81 and move down
  // first. Control codes count towards the length.
  if (length <= kColumns && CursorColumn() + length - 1 > kColumns) EndLine();
  for (char c : text) {
    const auto ch = static_cast<std::uint8_t>(c);
    if (IsControl(ch)) {
      ControlCode(ch);
    } else {
      PutCharacter(ch);
    }
  }
  SyncCursor();
}

void TextScreen::EndLine() {
  endOfRow_ = false;
  if (row_ >= kScrollRows) {
    ScrollUp();
    row_ = kScrollRows;
  } else {
    ++row_;
  }
  column_ = 1;
  SyncCursor();
}

void TextScreen::PadToColumn(int column) {
  // The count ends the loop for a column past 80, which the wrapping cursor never reaches.
  for (int i = 0; i < kColumns && CursorColumn() < column; ++i) PutCharacter(' ');
  SyncCursor();
}

void TextScreen::SetColors(int foreground, int background) {
  if (foreground < 0 || foreground > 31 || background < 0 || background > 15) {
    StopWithError(ErrorNumber::IllegalCall);
  }
  // Foreground 30 on background 9 gives 14, 1 shifted to 0x10, and the blink bit 0x80: 0x9E.
  attr_ = static_cast<std::uint8_t>((foreground & 0x0F) | ((background & 0x07) << 4) |
                                    (foreground >= 16 ? 0x80 : 0));
}

void TextScreen::ClearScreen() {
  video_.Fill(1, 1, kRows, kColumns, platform::Cell{' ', attr_});
  row_ = 1;
  column_ = 1;
  endOfRow_ = false;
  SyncCursor();
}

void TextScreen::SetTextMode() {
  if (console_.DisplayRows() >= kRows && console_.DisplayColumns() >= kColumns) return;
  if (!console_.RequestSize(kRows, kColumns)) return;
  video_.Fill(1, 1, kRows, kColumns, platform::Cell{' ', 0x07});
  row_ = 1;
  column_ = 1;
  endOfRow_ = false;
  SyncCursor();
}

int TextScreen::ReadCellCharacter(int row, int column) {
  CheckPosition(row, column);
  return video_.At(row, column).ch;
}

std::string TextScreen::PollKey() {
  const auto key = console_.TakeKey();
  if (!key) return {};
  if (platform::KeyChar(*key) != 0) return std::string(1, static_cast<char>(platform::KeyChar(*key)));
  // The list form keeps the leading zero byte, so length 2 marks a key without a character.
  return std::string{'\0', static_cast<char>(platform::KeyScan(*key))};
}

void TextScreen::FlushKeys() { console_.DiscardKeys(); }

void TextScreen::WaitForKey() { console_.WaitKey(); }

std::uint64_t TextScreen::PauseTicks(int seconds) {
  // In whole numbers: seconds x input / divisor, with the rest telling the rounding.
  const std::uint64_t scaled = static_cast<std::uint64_t>(seconds) * platform::kTimerInputHz;
  std::uint64_t ticks = scaled / platform::kTimerDivisor;
  const std::uint64_t rest = scaled % platform::kTimerDivisor;
  const std::uint64_t half = platform::kTimerDivisor / 2;
  // 3 seconds are about 54.62 ticks, so the rest exceeds half and 54 becomes 55.
  if (rest > half || (rest == half && ticks % 2 == 1)) ++ticks;
  return ticks;
}

void TextScreen::Pause(int seconds) {
  if (seconds < 0 || seconds > 86400) StopWithError(ErrorNumber::IllegalCall);
  const std::uint64_t ticks = PauseTicks(seconds);
  Present();
  for (std::uint64_t i = 0; i < ticks; ++i) console_.Time().WaitForTickChange();
}

void TextScreen::StopWithError(ErrorNumber number, std::string explanation) {
  // Set before EndLine, since a scroll fills the freed row with the current attribute.
  attr_ = 0x07;
  EndLine();
  WriteText(ErrorReport(number, place_));
  video_.SetCursorVisible(true);
  Present();
  if (explanation.empty()) explanation = GenericExplanation(number);
  throw platform::ProgramEnd{platform::Failure(1, std::move(explanation))};
}

void TextScreen::ReadyForHandOver() {
  video_.SetCursorVisible(true);
  Present();
}

void TextScreen::Present() { console_.Present(); }

void TextScreen::PutCharacter(std::uint8_t ch) {
  // The scroll waits for this next character, so text that exactly fills row 24 stays where it is.
  if (endOfRow_) {
    ScrollUp();
    row_ = kScrollRows;
    column_ = 1;
    endOfRow_ = false;
  }
  video_.At(row_, column_) = platform::Cell{ch, attr_};
  if (column_ < kColumns) {
    ++column_;
  } else if (row_ < kScrollRows) {
    ++row_;
    column_ = 1;
  } else {
    endOfRow_ = true;
  }
}

void TextScreen::ControlCode(std::uint8_t code) {
  switch (code) {
    case kBell: console_.Bell(); break;
    case kTab: Tab(); break;
    case kLineFeed:
    // Each code acts alone, so a 13 followed by a 10 moves down two rows.
    case kReturn: EndLine(); break;
    case kHome: MoveCursor(1, 1); break;
    case kFormFeed: ClearScreen(); break;
    case kRight: StepCursor(0, 1); break;
    case kLeft: StepCursor(0, -1); break;
    case kUp: StepCursor(-1, 0); break;
    case kDown: StepCursor(1, 0); break;
    default: break;
  }
}

void TextScreen::Tab() {
  // Writes at least one blank: from column 9 it runs on to 17. Without the flag test, a tab ending
  // row 24 would scroll and go on to column 9.
  do {
    PutCharacter(' ');
  } while (!endOfRow_ && (column_ - 1) % kTabWidth != 0);
}

void TextScreen::StepCursor(int rowStep, int columnStep) {
  endOfRow_ = false;
  row_ = std::clamp(row_ + rowStep, 1, kRows);
  column_ = std::clamp(column_ + columnStep, 1, kColumns);
}

void TextScreen::ScrollUp() {
  video_.Scroll(1, 1, kScrollRows, kColumns, 1, platform::Cell{' ', attr_});
}

// In the end-of-row state column_ is still 80, so the video cursor stays there while CursorColumn
// reports 1.
void TextScreen::SyncCursor() { video_.SetCursor(row_, column_); }

}  // namespace intro
