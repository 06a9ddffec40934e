// One-row entry fields: a line editor with a horizontally scrolling field,
// the number field that only takes a whole number within its bounds, and the
// one-key question.
//
// Keys in a field: printable characters (the first one replaces the whole
// value), Left, Right, Home, End, Ctrl-Left and Ctrl-Right (word moves),
// Backspace, Del, Ins (insert or overwrite; insert first), Ctrl-Y (clear),
// Ctrl-P (the next key is taken literally, for control characters), Enter,
// and Esc or the break key code 0 to leave without a change.
#include <climits>
#include <string>

#include "toolkit/text.hpp"
#include "toolkit/toolkit.hpp"

namespace toolkit {

namespace {

constexpr std::uint8_t kCtrlP = 16;
constexpr std::uint8_t kCtrlY = 25;

std::string Trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

class FieldEditor {
 public:
  FieldEditor(Toolkit& tk, int row, int col, int width, int maxLen, std::uint8_t textAttr,
              std::uint8_t ctrlAttr, std::string entry)
      : tk_(tk), row_(row), onLastRow_(row == tk.ScreenRows()), col_(col),
        maxLen_(maxLen < 0 ? 0 : static_cast<size_t>(maxLen)), textAttr_(textAttr), ctrlAttr_(ctrlAttr),
        entry_(std::move(entry)), cursor_(entry_.size()) {
    if (width <= 0) width = maxLen + 1;
    width_ = std::max(1, std::min(width, tk.ScreenColumns() - col + 1));
  }

  // Edits until Enter (true) or Esc (false); may be called again to go on.
  bool Run() {
    for (;;) {
      Draw();
      const platform::KeyCode k = tk_.WaitKey();
      const bool fresh = fresh_;
      fresh_ = false;
      if (literal_) {
        literal_ = false;
        if (platform::KeyChar(k) != 0) Insert(platform::KeyChar(k), false);
        else tk_.Bell();
        continue;
      }
      const std::uint8_t c = platform::KeyChar(k);
      if (k == platform::kKeyBreak || c == platform::kKeyEsc) return false;
      if (c == platform::kKeyEnter) return true;
      if (c != 0) {
        Character(c, fresh);
      } else {
        Extended(k);
      }
    }
  }

  const std::string& Entry() const { return entry_; }

 private:
  void Character(std::uint8_t c, bool fresh) {
    if (c == platform::kKeyBackspace) {
      if (cursor_ == 0) return tk_.Bell();
      entry_.erase(--cursor_, 1);
    } else if (c == kCtrlY) {
      entry_.clear();
      cursor_ = 0;
    } else if (c == kCtrlP) {
      literal_ = true;
    } else if (c < 32) {
      tk_.Bell();
    } else {
      Insert(c, fresh);
    }
  }

  void Extended(platform::KeyCode k) {
    switch (k) {
      case platform::kKeyLeft: if (cursor_ > 0) --cursor_; break;
      case platform::kKeyRight: if (cursor_ < entry_.size()) ++cursor_; break;
      case platform::kKeyHome: cursor_ = 0; break;
      case platform::kKeyEnd: cursor_ = entry_.size(); break;
      case platform::kKeyIns: insert_ = !insert_; break;
      case platform::kKeyDel:
        if (cursor_ < entry_.size()) entry_.erase(cursor_, 1);
        break;
      case platform::kKeyCtrlLeft:
        while (cursor_ > 0 && entry_[cursor_ - 1] == ' ') --cursor_;
        while (cursor_ > 0 && entry_[cursor_ - 1] != ' ') --cursor_;
        break;
      case platform::kKeyCtrlRight:
        while (cursor_ < entry_.size() && entry_[cursor_] != ' ') ++cursor_;
        while (cursor_ < entry_.size() && entry_[cursor_] == ' ') ++cursor_;
        break;
      default: tk_.Bell();
    }
  }

  void Insert(std::uint8_t c, bool replaceAll) {
    if (replaceAll) {
      entry_.clear();
      cursor_ = 0;
    }
    if (!insert_ && cursor_ < entry_.size()) {
      entry_[cursor_++] = static_cast<char>(c);
    } else if (entry_.size() < maxLen_) {
      entry_.insert(cursor_++, 1, static_cast<char>(c));
    } else {
      tk_.Bell();
    }
  }

  // A field on the last row stays on it when the screen changes size.
  int Row() const { return onLastRow_ ? tk_.ScreenRows() : row_; }

  // Shows the part of the entry around the cursor and puts the cursor there.
  void Draw() {
    const auto width = static_cast<size_t>(width_);
    if (entry_.size() < width) offset_ = 0;
    if (cursor_ < offset_) offset_ = cursor_;
    if (cursor_ >= offset_ + width) offset_ = cursor_ - width + 1;
    for (size_t i = 0; i < width; ++i) {
      const size_t at = offset_ + i;
      const char ch = at < entry_.size() ? entry_[at] : ' ';
      const bool control = static_cast<unsigned char>(ch) < 32;
      tk_.WriteAt(std::string_view(&ch, 1), Row(), col_ + static_cast<int>(i),
                  control ? ctrlAttr_ : textAttr_);
    }
    tk_.SetCursor(Row(), col_ + static_cast<int>(cursor_ - offset_));
  }

  Toolkit& tk_;
  int row_;
  bool onLastRow_;
  int col_, width_ = 1;
  size_t maxLen_;
  std::uint8_t textAttr_, ctrlAttr_;
  std::string entry_;
  size_t cursor_;
  size_t offset_ = 0;
  bool insert_ = true;
  bool fresh_ = true;
  bool literal_ = false;
};

// Whole numbers: blanks, an optional sign, then decimal digits or "$" and hex
// digits, then blanks. False for anything else, or beyond the range of long.
bool ParseNumber(const std::string& text, long& value) {
  size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  int base = 10;
  if (i < text.size() && text[i] == '$') {
    base = 16;
    ++i;
  }
  const size_t firstDigit = i;
  unsigned long magnitude = 0;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    int digit = -1;
    if (c >= '0' && c <= '9') digit = c - '0';
    else if (base == 16 && c >= 'a' && c <= 'f') digit = c - 'a' + 10;
    else if (base == 16 && c >= 'A' && c <= 'F') digit = c - 'A' + 10;
    if (digit < 0) break;
    if (magnitude > (static_cast<unsigned long>(LONG_MAX) + 1 - digit) / base) return false;
    magnitude = magnitude * base + digit;
  }
  if (i == firstDigit) return false;
  while (i < text.size() && text[i] == ' ') ++i;
  if (i != text.size()) return false;
  if (!negative && magnitude > static_cast<unsigned long>(LONG_MAX)) return false;
  value = negative ? static_cast<long>(0UL - magnitude) : static_cast<long>(magnitude);
  return true;
}

}  // namespace

void Toolkit::EditLine(std::string_view prompt, int row, int col, int maxLen,
                       std::uint8_t promptAttr, std::uint8_t textAttr, std::uint8_t ctrlAttr,
                       bool& escaped, std::string& text, int width) {
  WriteAt(prompt, row, col, promptAttr);
  const bool cursorWasVisible = Video().CursorVisible();
  ShowCursor();
  FieldEditor editor(*this, row, col + static_cast<int>(prompt.size()), width, maxLen, textAttr,
                     ctrlAttr, text);
  escaped = !editor.Run();
  if (!escaped) text = Trimmed(editor.Entry());
  Video().SetCursorVisible(cursorWasVisible);
}

void Toolkit::EditNumber(std::string_view prompt, int row, int col, int maxLen,
                         std::uint8_t promptAttr, std::uint8_t textAttr, long low, long high,
                         bool& escaped, long& value) {
  WriteAt(prompt, row, col, promptAttr);
  const bool cursorWasVisible = Video().CursorVisible();
  ShowCursor();
  FieldEditor editor(*this, row, col + static_cast<int>(prompt.size()), 0, maxLen, textAttr,
                     textAttr, LongToText(value));
  for (;;) {
    if (!editor.Run()) {
      escaped = true;
      break;
    }
    long n = 0;
    if (ParseNumber(editor.Entry(), n) && low <= n && n <= high) {
      value = n;
      escaped = false;
      break;
    }
    Bell();
  }
  Video().SetCursorVisible(cursorWasVisible);
}

void Toolkit::AskChar(std::string_view prompt, int row, int col, std::uint8_t attr,
                      std::string_view accepted, char& key) {
  WriteAt(std::string(prompt) + " ", row, col, attr);
  Video().SetCursor(row, col + static_cast<int>(prompt.size()));
  const bool cursorWasVisible = Video().CursorVisible();
  ShowCursor();
  for (;;) {
    const std::uint8_t c = platform::KeyChar(WaitKey());
    if (c == 0) continue;  // extended keys and the break key never answer
    const auto upper = static_cast<char>(UpperCase(c));
    if (accepted.find(upper) != std::string_view::npos) {
      key = upper;
      break;
    }
  }
  Video().SetCursorVisible(cursorWasVisible);
}

}  // namespace toolkit
