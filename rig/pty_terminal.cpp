// The end-to-end rig: a child on the slave side of a pseudo-terminal, its
// output fed to a libvterm screen (alternate screen enabled), keys written to
// the master side as an xterm sends them. The parent keeps the slave open, so
// the terminal's modes can still be read after the child has ended and no
// output is lost when it ends.
#include "rig/pty_terminal.hpp"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utmp.h>
#include <vterm.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <map>
#include <optional>

#include "rig/key_names.hpp"
#include "rig/rig_text.hpp"

// Runs a program on a pseudo-terminal and mirrors its output on an emulated screen that a test can
// question. The constructor sets up emulator and terminal, and Start forks the program once. After
// that Pump moves things on: it reads the master, keeps the raw bytes in output_, feeds the
// emulator, carries out resize requests and notices the exit. The waits and a blocked Type go
// through Pump, so Cell, ScreenText and the cursor queries show the state as of the last pump, not
// what the program has written since.
extern char** environ;

namespace e2e {

namespace {

// Steady time, so that setting the system clock cannot stretch or shorten a wait.
std::int64_t NowMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

int ColourIndex(const VTermColor& colour, bool foreground) {
  // Asked first because libvterm keeps "default" as a flag beside the colour's kind: a default
  // colour may also carry an index or RGB values.
  if (foreground ? VTERM_COLOR_IS_DEFAULT_FG(&colour) : VTERM_COLOR_IS_DEFAULT_BG(&colour)) return -1;
  if (VTERM_COLOR_IS_INDEXED(&colour)) return colour.indexed.idx;
  return -1;
}

// Packs a direct colour as red, green, blue from the high byte down: 255, 128, 0 gives 0xFF8000.
// Default and indexed colours give -1, so at most one of ColourIndex and ColourValue is not
// negative.
int ColourValue(const VTermColor& colour) {
  if (!VTERM_COLOR_IS_RGB(&colour) || VTERM_COLOR_IS_DEFAULT_FG(&colour) || VTERM_COLOR_IS_DEFAULT_BG(&colour)) return -1;
  return colour.rgb.red << 16 | colour.rgb.green << 8 | colour.rgb.blue;
}

// The environment for the child: ours, less the names unset, plus the additions.
std::vector<std::string> ChildEnvironment(const RunOptions& options) {
  std::vector<std::string> env;
  const auto nameOf = [](const std::string& entry) { return entry.substr(0, entry.find('=')); };
  std::vector<std::string> dropped = options.unset;
  dropped.push_back("TERM");
  dropped.push_back("LINES");
  dropped.push_back("COLUMNS");
  dropped.push_back("LANG");
  dropped.push_back("LANGUAGE");
  // The colours the terminal declares are the emulated one's, not those of the terminal the tests run in.
  dropped.push_back("COLORTERM");
  dropped.push_back("QEL_TERMINAL_COLOURS");
  // A name given in options.env drops the inherited entry, or the child would get the same name
  // twice.
  for (const std::string& added : options.env) dropped.push_back(nameOf(added));
  for (char** p = environ; *p != nullptr; ++p) {
    std::string entry = *p;
    bool keep = true;
    for (const std::string& name : dropped) keep = keep && nameOf(entry) != name;
    // Inherited locale categories go by prefix; those in options.env are added below and stay.
    keep = keep && !entry.starts_with("LC_");
    if (keep) env.push_back(entry);
  }
  for (const std::string& added : options.env) env.push_back(added);
  env.push_back("TERM=" + options.term);
  const bool localeGiven = std::any_of(options.env.begin(), options.env.end(),
                                       [](const std::string& added) { return added.starts_with("LC_ALL="); });
  // LC_ALL outranks LANG and the single categories, so this one entry settles the locale; a
  // caller's own LC_ALL takes the place of options.locale.
  if (!localeGiven) env.push_back("LC_ALL=" + options.locale);
  return env;
}

}  // namespace

// What the libvterm callbacks work on: they get this object's address as their user pointer, so it
// must not move while vt exists. screen and state belong to vt and go with it.
struct PtyTerminal::Emulator {
  VTerm* vt = nullptr;
  VTermScreen* screen = nullptr;
  VTermState* state = nullptr;
  bool cursorVisible = true;
  bool altScreen = false;
  // A copy of the owner's descriptor, not closed here; while it is -1, replies are dropped.
  int master = -1;
  int requestedRows = 0;  // a window-size request seen in the output, not yet carried out
  int requestedColumns = 0;
  // The characters of bytes 128-255 in a terminal of single bytes; none in UTF-8.
  std::optional<std::array<std::uint32_t, 128>> highBytes;

  // Output as the terminal reads it: libvterm reads UTF-8 (its 8-bit mode
  // drops the high bit), so another set's bytes are turned into UTF-8 first.
  void Feed(const char* bytes, size_t length) {
    if (!highBytes) {
      vterm_input_write(vt, bytes, length);
      return;
    }
    std::string utf8;
    for (size_t i = 0; i < length; ++i) {
      const auto byte = static_cast<unsigned char>(bytes[i]);
      if (byte < 0x80) {
        utf8.push_back(bytes[i]);
      } else {
        // The table starts at byte 128: byte 233 takes entry 105. One byte is one character, so it
        // does not matter where a read splits the output.
        AppendUtf8(utf8, (*highBytes)[byte - 0x80]);
      }
    }
    vterm_input_write(vt, utf8.data(), utf8.size());
  }

  static int SetTermProp(VTermProp prop, VTermValue* value, void* user) {
    auto* self = static_cast<Emulator*>(user);
    if (prop == VTERM_PROP_CURSORVISIBLE) self->cursorVisible = value->boolean != 0;
    if (prop == VTERM_PROP_ALTSCREEN) self->altScreen = value->boolean != 0;
    // 1 accepts the change; on 0 libvterm would refuse the property.
    return 1;
  }
  static int UnknownCsi(const char* leader, const long args[], int argcount, const char* intermed, char command,
                        void* user) {
    auto* self = static_cast<Emulator*>(user);
    // The request "CSI 8 ; rows ; columns t": 8;30;100 notes 30 rows and 100 columns. It is only
    // noted, because libvterm is still parsing its input here; Pump resizes once Feed has
    // returned.
    if (command == 't' && leader == nullptr && intermed == nullptr && argcount == 3 && CSI_ARG(args[0]) == 8 &&
        !CSI_ARG_IS_MISSING(args[1]) && !CSI_ARG_IS_MISSING(args[2])) {
      self->requestedRows = static_cast<int>(CSI_ARG(args[1]));
      self->requestedColumns = static_cast<int>(CSI_ARG(args[2]));
    }
    return 0;
  }
  // Replies of the terminal (to queries) go back to the program.
  static void Output(const char* bytes, size_t length, void* user) {
    auto* self = static_cast<Emulator*>(user);
    if (self->master >= 0) [[maybe_unused]] ssize_t n = write(self->master, bytes, length);
  }
};

PtyTerminal::PtyTerminal(int rows, int columns) : rows_(rows), columns_(columns), vt_(std::make_unique<Emulator>()) {
  vt_->vt = vterm_new(rows, columns);
  vterm_set_utf8(vt_->vt, 1);
  vt_->screen = vterm_obtain_screen(vt_->vt);
  vt_->state = vterm_obtain_state(vt_->vt);
  // Static because libvterm keeps the pointer and copies nothing. The entries go by position: the
  // fourth is the property callback here, and the CSI callback in the table below.
  static const VTermScreenCallbacks callbacks = {nullptr, nullptr, nullptr, &Emulator::SetTermProp,
                                                 nullptr, nullptr, nullptr, nullptr};
  vterm_screen_set_callbacks(vt_->screen, &callbacks, vt_.get());
  static const VTermParserCallbacks fallbacks = {nullptr, nullptr, nullptr, &Emulator::UnknownCsi,
                                                 nullptr, nullptr, nullptr};
  vterm_screen_set_unrecognised_fallbacks(vt_->screen, &fallbacks, vt_.get());
  // Without this libvterm refuses the switch to the alternate screen, and altScreen would stay
  // false.
  vterm_screen_enable_altscreen(vt_->screen, 1);
  vterm_screen_reset(vt_->screen, 1);
  vterm_output_set_callback(vt_->vt, &Emulator::Output, vt_.get());

  winsize size{};
  size.ws_row = static_cast<unsigned short>(rows);
  size.ws_col = static_cast<unsigned short>(columns);
  if (openpty(&master_, &slave_, nullptr, nullptr, &size) == 0) {
    // Pump reads until nothing is left and Type pumps when the terminal is full; on a blocking
    // master both would hang instead.
    fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
    fcntl(master_, F_SETFD, FD_CLOEXEC);
    // The program gets the terminal as descriptors 0 to 2 from login_tty; neither of the rig's own
    // ends may stay open in it.
    fcntl(slave_, F_SETFD, FD_CLOEXEC);
    tcgetattr(slave_, &modesBefore_);
    vt_->master = master_;
  }
}

PtyTerminal::~PtyTerminal() {
  if (pid_ > 0 && !exited_) {
    // SIGKILL cannot be caught, so the blocking Reap behind it comes to an end and leaves no
    // zombie.
    kill(pid_, SIGKILL);
    Reap(true);
  }
  if (master_ >= 0) close(master_);
  if (slave_ >= 0) close(slave_);
  vterm_free(vt_->vt);
}

// Goes to the emulator alone: output_ does not hold these bytes.
void PtyTerminal::Preload(std::string_view bytes) {
  // As an earlier program's output after the terminal's newline translation.
  std::string translated;
  for (char c : bytes) {
    if (c == '\n') translated.push_back('\r');
    translated.push_back(c);
  }
  vt_->Feed(translated.data(), translated.size());
}

bool PtyTerminal::Start(const std::string& executable, const RunOptions& options) {
  // pid_ stays set after the program has ended, so one object starts one program.
  if (master_ < 0 || pid_ > 0) return false;
  std::vector<std::string> args = {executable};
  args.insert(args.end(), options.args.begin(), options.args.end());
  std::vector<std::string> env = ChildEnvironment(options);
  std::vector<char*> argv;
  std::vector<char*> envp;
  // argv and envp point into the strings of args and env, which must not change from here until
  // the exec.
  for (std::string& a : args) argv.push_back(a.data());
  for (std::string& e : env) envp.push_back(e.data());
  argv.push_back(nullptr);
  envp.push_back(nullptr);

  // A successful exec closes the write end, so the parent reads 0 bytes; a failed chdir or exec
  // sends its errno, and the parent reads more than 0.
  int report[2];  // the child reports a failed exec through this pipe
  if (pipe2(report, O_CLOEXEC) != 0) return false;
  pid_ = fork();
  if (pid_ < 0) {
    close(report[0]);
    close(report[1]);
    return false;
  }
  if (pid_ == 0) {
    close(report[0]);
    const int slave = dup(slave_);  // login_tty closes the descriptor it is given
    if (slave < 0 || login_tty(slave) != 0) _exit(127);
    if (!options.cwd.empty() && chdir(options.cwd.c_str()) != 0) {
      const int e = errno;
      [[maybe_unused]] ssize_t n = write(report[1], &e, sizeof e);
      _exit(127);
    }
    // An ignored signal stays ignored across exec, so the program would otherwise inherit the test
    // runner's setting.
    signal(SIGPIPE, SIG_DFL);
    execve(executable.c_str(), argv.data(), envp.data());
    const int e = errno;
    [[maybe_unused]] ssize_t n = write(report[1], &e, sizeof e);
    // Not exit, which would run the parent's exit handlers and flush its copied stdio buffers a
    // second time.
    _exit(127);
  }
  // The parent's copy must go before the read, which would otherwise never see the end of the
  // pipe.
  close(report[1]);
  int childErrno = 0;
  ssize_t n;
  do {
    n = read(report[0], &childErrno, sizeof childErrno);
  } while (n < 0 && errno == EINTR);
  close(report[0]);
  if (n > 0) {
    Reap(true);
    return false;
  }
  return true;
}

// Writes on after a partial write. A full terminal is met by pumping, since the program may itself
// be stuck until its output is read; any other error drops the rest.
void PtyTerminal::Type(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = write(master_, bytes.data(), bytes.size());
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) {
      Pump(5);  // let the program read before writing on
      continue;
    }
    if (n <= 0) return;
    bytes.remove_prefix(static_cast<size_t>(n));
  }
}

std::string PtyTerminal::BytesOf(std::string_view key) { return KeyNameBytes(key); }

void PtyTerminal::Press(std::string_view key) {
  Type(BytesOf(key));
  // A lone Esc must not run into the next key and be read as a sequence.
  if (key == "Esc") Settle(60);
}

void PtyTerminal::Pump(int timeoutMs) {
  pollfd fd{master_, POLLIN, 0};
  if (poll(&fd, 1, timeoutMs) > 0 && (fd.revents & POLLIN)) {
    char buffer[8192];
    // Drains until the non-blocking read finds nothing, so one call takes a whole burst, not just
    // one buffer.
    for (;;) {
      const ssize_t n = read(master_, buffer, sizeof buffer);
      if (n <= 0) break;
      output_.append(buffer, static_cast<size_t>(n));
      vt_->Feed(buffer, static_cast<size_t>(n));
      if (vt_->requestedRows > 0) {
        if (allowResize_ && vt_->requestedRows < 1000 && vt_->requestedColumns > 0 && vt_->requestedColumns < 1000) {
          const int width = pictureWidth_;
          const int height = pictureHeight_;
          // Resize recomputes the picture size from the cells. With claimResize_ the former pixel
          // size is put back and told again, so the program ends up with new rows and columns but
          // old pixels.
          Resize(vt_->requestedRows, vt_->requestedColumns);
          if (claimResize_) {
            pictureWidth_ = width;
            pictureHeight_ = height;
            TellSize();
          }
        }
        // Cleared after a refusal too, or the same request would come up again at the next read.
        vt_->requestedRows = 0;
      }
    }
  }
  if (!exited_) Reap(false);
}

void PtyTerminal::Reap(bool block) {
  // Once reaped, the process number may be given to another process, so it is not waited for
  // again.
  if (pid_ <= 0 || exited_) return;
  int status = 0;
  pid_t r;
  do {
    r = waitpid(pid_, &status, block ? 0 : WNOHANG);
  } while (r < 0 && errno == EINTR);
  // With WNOHANG, 0 means the program still runs.
  if (r != pid_) return;
  exited_ = true;
  if (WIFEXITED(status)) exitCode_ = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) termSignal_ = WTERMSIG(status);
}

bool PtyTerminal::WaitFor(const std::function<bool(const PtyTerminal&)>& cond, int timeoutMs) {
  const std::int64_t deadline = NowMs() + std::int64_t{timeoutMs} * kWaitSlack;
  for (;;) {
    // Pumped and tested before the deadline is looked at, so even a timeout of 0 tests once and
    // output that came in last still counts.
    Pump(0);
    if (cond(*this)) return true;
    const std::int64_t left = deadline - NowMs();
    if (left <= 0) return false;
    // Output ends the wait early; the 20 ms slice bounds how long a change without output, such as
    // the exit, goes unnoticed.
    Pump(static_cast<int>(std::min<std::int64_t>(left, 20)));
  }
}

bool PtyTerminal::WaitForText(std::string_view utf8, int timeoutMs) {
  // Rows keep their trailing blanks and are joined by newlines, so text that wraps at the edge is
  // not found as one run.
  return WaitFor([&](const PtyTerminal& t) { return t.ScreenText().find(utf8) != std::string::npos; }, timeoutMs);
}

// Pumps for the whole time whatever arrives, and unlike the waits is not stretched by kWaitSlack.
void PtyTerminal::Settle(int ms) {
  const std::int64_t deadline = NowMs() + ms;
  for (std::int64_t left = ms; left > 0; left = deadline - NowMs()) Pump(static_cast<int>(std::min<std::int64_t>(left, 20)));
}

bool PtyTerminal::WaitForExit(int timeoutMs) {
  const std::int64_t deadline = NowMs() + std::int64_t{timeoutMs} * kWaitSlack;
  while (!exited_ && NowMs() < deadline) Pump(10);
  // Pump reads before it reaps, so bytes written between the two are still waiting when exited_
  // turns true.
  Pump(0);  // what it wrote last
  return exited_;
}

void PtyTerminal::Signal(int sig) {
  if (pid_ > 0 && !exited_) kill(pid_, sig);
}

void PtyTerminal::Resize(int rows, int columns) {
  rows_ = rows;
  columns_ = columns;
  pictureWidth_ = columns * cellWidth_;
  pictureHeight_ = rows * cellHeight_;
  // The emulator changes before the program is told, so the repaint that follows meets a screen of
  // the new size. With cells 8 pixels wide, 100 columns make a picture of 800.
  vterm_set_size(vt_->vt, rows, columns);
  TellSize();
}

void PtyTerminal::TellSize() const {
  winsize size{};
  size.ws_row = static_cast<unsigned short>(rows_);
  size.ws_col = static_cast<unsigned short>(columns_);
  size.ws_xpixel = static_cast<unsigned short>(pictureWidth_);
  size.ws_ypixel = static_cast<unsigned short>(pictureHeight_);
  // Linux signals only when one of the four values differs from before.
  ioctl(master_, TIOCSWINSZ, &size);  // the kernel tells the program by SIGWINCH
}

void PtyTerminal::SetCellPixels(int width, int height) {
  cellWidth_ = width;
  cellHeight_ = height;
  pictureWidth_ = columns_ * width;
  pictureHeight_ = rows_ * height;
  TellSize();
}

void PtyTerminal::UnsetSize() {
  winsize size{};
  // Only the kernel's size becomes 0 by 0; rows_, columns_ and the emulator keep theirs, and the
  // next TellSize brings them back.
  ioctl(master_, TIOCSWINSZ, &size);
}

void PtyTerminal::SetCharacterSet(const std::string& codeset) {
  // Reset first, so going back to UTF-8 leaves no table. The set counts for output fed from now
  // on; cells already drawn keep their characters.
  vt_->highBytes.reset();
  if (codeset != "UTF-8") vt_->highBytes = HighByteCharacters(codeset);
}

CellView PtyTerminal::Cell(int row, int column) const {
  CellView view;
  VTermScreenCell cell{};
  // Rows and columns count from 1 here and from 0 in libvterm; a place off the screen reads as a
  // blank.
  if (row < 1 || row > rows_ || column < 1 || column > columns_ ||
      !vterm_screen_get_cell(vt_->screen, VTermPos{row - 1, column - 1}, &cell)) {
    view.glyph.assign(1, ' ');
    return view;
  }
  // A cell holds a character and its combining marks, ended by 0 unless all places are taken.
  for (int i = 0; i < VTERM_MAX_CHARS_PER_CELL && cell.chars[i] != 0; ++i) AppendUtf8(view.glyph, cell.chars[i]);
  // A cell never written is empty; the blank keeps later columns in their place in RowText.
  if (view.glyph.empty()) view.glyph.assign(1, ' ');
  view.fg = ColourIndex(cell.fg, true);
  view.bg = ColourIndex(cell.bg, false);
  view.fgRgb = ColourValue(cell.fg);
  view.bgRgb = ColourValue(cell.bg);
  view.bold = cell.attrs.bold != 0;
  view.blink = cell.attrs.blink != 0;
  view.reverse = cell.attrs.reverse != 0;
  view.underline = cell.attrs.underline != 0;
  return view;
}

std::string PtyTerminal::RowText(int row) const {
  std::string text;
  for (int column = 1; column <= columns_; ++column) text += Cell(row, column).glyph;
  return text;
}

std::string PtyTerminal::ScreenText() const {
  std::string text;
  for (int row = 1; row <= rows_; ++row) {
    if (row > 1) text += "\n";
    text += RowText(row);
  }
  return text;
}

int PtyTerminal::CursorRow() const {
  VTermPos pos{};
  vterm_state_get_cursorpos(vt_->state, &pos);
  return pos.row + 1;
}

int PtyTerminal::CursorColumn() const {
  VTermPos pos{};
  vterm_state_get_cursorpos(vt_->state, &pos);
  return pos.col + 1;
}

bool PtyTerminal::CursorVisible() const { return vt_->cursorVisible; }

bool PtyTerminal::AltScreen() const { return vt_->altScreen; }

termios PtyTerminal::Modes() const {
  termios modes{};
  tcgetattr(slave_, &modes);
  return modes;
}

}  // namespace e2e
