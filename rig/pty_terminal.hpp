// The end-to-end rig: runs an executable in a pseudo-terminal of a given size
// behind a terminal emulator (libvterm, emulating an xterm), types keys by
// name, waits with a bounded timeout for a screen condition, and reads each
// cell's glyph, colours and attributes, the cursor, the screen in use
// (normal or alternate), the terminal modes and the exit status.
#pragma once

#include <sys/types.h>
#include <termios.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace e2e {

struct CellView {
  std::string glyph;  // UTF-8; " " for an empty cell
  int fg = -1;        // palette index 0-15, -1 for the default colour
  int bg = -1;
  int fgRgb = -1;     // 0xRRGGBB where the colour was given as a 24-bit value, else -1
  int bgRgb = -1;
  bool bold = false;
  bool blink = false;
  bool reverse = false;
  bool underline = false;
};

struct RunOptions {
  std::vector<std::string> args;  // after the program name
  std::vector<std::string> env;   // "NAME=value" added to (or replacing in) the environment
  std::vector<std::string> unset; // names removed from the environment
  std::string cwd;                // working directory; empty: the current one
  std::string term = "xterm-256color";
  // The program's LC_ALL; LANG and every LC_ variable of ours are left out.
  std::string locale = "C.UTF-8";
};

class PtyTerminal {
 public:
  PtyTerminal(int rows = 25, int columns = 80);
  ~PtyTerminal();  // ends the child (SIGKILL) if it still runs
  PtyTerminal(const PtyTerminal&) = delete;
  PtyTerminal& operator=(const PtyTerminal&) = delete;

  // Shows text on the emulated terminal before the program starts, as if an
  // earlier program had written it (to test that it comes back).
  void Preload(std::string_view bytes);
  // Starts the program; false when it could not be started.
  bool Start(const std::string& executable, const RunOptions& options = {});

  // Sends raw bytes as typed.
  void Type(std::string_view bytes);
  // Sends one key by name, as an xterm sends it: "Up", "Down", "Left", "Right",
  // "Home", "End", "PgUp", "PgDn", "Ins", "Del", "F1".."F10", "Enter", "Esc",
  // "Tab", "Backspace", "C-c" (any C-letter), "C-Left", "C-Right", "C-Home",
  // "C-End", "C-PgUp", "C-PgDn", "C-Up", "C-Down", "A-Up", "A-Left",
  // "S-F1", "C-F1", "A-F1", "S-F3", "C-F3", "A-x" (Alt and any character:
  // Esc and it); anything else is typed as its UTF-8 text.
  void Press(std::string_view key);
  // The bytes Press sends for a key name.
  static std::string BytesOf(std::string_view key);

  // Waits return as soon as their condition holds; a limit only bounds a
  // failure. Each is stretched by this factor, so a machine loaded by tests
  // running side by side (two cores, a sanitizer build) does not fail a wait
  // that would have held a moment later.
  static constexpr int kWaitSlack = 4;
  // Reads the program's output until cond holds or timeoutMs (times the slack) passes; true when it held.
  bool WaitFor(const std::function<bool(const PtyTerminal&)>& cond, int timeoutMs = 5000);
  bool WaitForText(std::string_view utf8, int timeoutMs = 5000);
  // Reads output for ms milliseconds (to let the screen settle).
  void Settle(int ms);
  // Waits for the program to end; true when it did within the timeout.
  bool WaitForExit(int timeoutMs = 5000);
  bool Exited() const { return exited_; }
  int ExitCode() const { return exitCode_; }      // -1 unless it exited normally
  int TermSignal() const { return termSignal_; }  // 0 unless a signal ended it
  pid_t Pid() const { return pid_; }
  void Signal(int sig);
  void Resize(int rows, int columns);
  // The set the emulated terminal shows bytes in: "UTF-8" (the default), or
  // a set of single bytes ("ANSI_X3.4-1968", "ISO-8859-1", "CP437" for a PC
  // console), whose bytes above 127 are shown as that set has them (U+FFFD
  // where it has none). Escape sequences and the alternate character sets
  // work in every set.
  void SetCharacterSet(const std::string& codeset);
  // Lets the program resize the terminal with xterm's window-size request
  // (CSI 8 ; rows ; columns t), as an xterm that allows it does; off by default.
  void AllowResizeRequests(bool allow) { allowResize_ = allow; }
  // Carries out a window-size request as konsole does: the rows and
  // columns asked for are reported, while the picture keeps its pixels.
  // Needs AllowResizeRequests.
  void ClaimResizeRequests(bool claim) { claimResize_ = claim; }
  // Tells the picture's pixels (TIOCGWINSZ's ws_xpixel and ws_ypixel) for
  // cells of width x height pixels, now and at every resize; 0: none told,
  // as at first.
  void SetCellPixels(int width, int height);
  // The pseudo-terminal's size as one has it before its terminal sets it:
  // 0 x 0. The emulated screen stays; Resize sets a size again.
  void UnsetSize();

  int Rows() const { return rows_; }
  int Columns() const { return columns_; }
  CellView Cell(int row, int column) const;   // 1-based
  std::string RowText(int row) const;         // UTF-8, trailing blanks kept
  std::string ScreenText() const;             // all rows joined with "\n"
  int CursorRow() const;
  int CursorColumn() const;
  bool CursorVisible() const;
  bool AltScreen() const;
  // The terminal's modes now (read from the pty) and before the program started.
  termios Modes() const;
  termios ModesBefore() const { return modesBefore_; }
  // Every byte the program wrote so far, and a way to start counting afresh.
  const std::string& Output() const { return output_; }
  void ClearOutput() { output_.clear(); }

 private:
  struct Emulator;
  void Pump(int timeoutMs);
  void Reap(bool block);

  int rows_;
  int columns_;
  std::unique_ptr<Emulator> vt_;
  int master_ = -1;
  int slave_ = -1;
  pid_t pid_ = -1;
  bool exited_ = false;
  int exitCode_ = -1;
  int termSignal_ = 0;
  termios modesBefore_{};
  std::string output_;
  bool allowResize_ = false;
  bool claimResize_ = false;
  int cellWidth_ = 0;
  int cellHeight_ = 0;
  int pictureWidth_ = 0;
  int pictureHeight_ = 0;
  void TellSize() const;
};

}  // namespace e2e
