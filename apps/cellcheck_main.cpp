// cellcheck: shows every cell byte and every attribute on the terminal, to
// check a terminal by eye and to prove the terminal path in tests.
//
// Layout (rows and columns from 1): byte b at row 4 + b / 16, column
// 5 + 2 * (b % 16), in attribute 0x07. Foreground f on background g at row
// 4 + f, columns 42 + 4 * g ("A", steady) and 43 + 4 * g ("B", blinking).
// Row 21 shows the code of the last key in hex, row 22 the display kind and
// size, row 23 the character set of the locale and how the bytes are shown
// in it (as its own characters, from the terminal's line-drawing set, or as
// ASCII stand-ins). Esc or q ends it.
// Options: --normal (normal screen, left as it stands), --signals (keys raise
// signals), --grow (ask the terminal to grow to 25 x 80), --min=ROWSxCOLUMNS
// (refuse a smaller terminal); or first the window's options (--window,
// --font FILE, --scale N, --aspect 4:3) to show it all in a window instead.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "apps/display_end.hpp"
#ifdef QEL_HAVE_WINDOW
#include "apps/window_start.hpp"
#endif
#include "platform/terminal/terminal_capabilities.hpp"
#include "platform/terminal/terminal_console.hpp"
#include "platform/terminal/terminal_presenter.hpp"
#include "platform/text/charset.hpp"
#include "platform/text/glyph_table.hpp"

namespace {

constexpr char kHex[] = "0123456789ABCDEF";

void Write(platform::VideoMemory& video, int row, int column, const std::string& text, std::uint8_t attr) {
  for (char c : text) {
    if (!video.Contains(row, column)) return;
    video.At(row, column++) = {static_cast<std::uint8_t>(c), attr};
  }
}

void DrawBytes(platform::VideoMemory& video) {
  for (int b = 0; b < 256; ++b) {
    video.At(4 + b / 16, 5 + 2 * (b % 16)) = {static_cast<std::uint8_t>(b), 0x07};
  }
  for (int i = 0; i < 16; ++i) {
    video.At(3, 5 + 2 * i).ch = static_cast<std::uint8_t>(kHex[i]);
    video.At(4 + i, 2).ch = static_cast<std::uint8_t>(kHex[i]);
  }
}

void DrawColours(platform::VideoMemory& video) {
  for (int fg = 0; fg < 16; ++fg) {
    video.At(4 + fg, 40).ch = static_cast<std::uint8_t>(kHex[fg]);
    for (int bg = 0; bg < 8; ++bg) {
      const auto attr = static_cast<std::uint8_t>(bg << 4 | fg);
      video.At(4 + fg, 42 + 4 * bg) = {'A', attr};
      video.At(4 + fg, 43 + 4 * bg) = {'B', static_cast<std::uint8_t>(attr | 0x80)};
    }
  }
  for (int bg = 0; bg < 8; ++bg) video.At(3, 42 + 4 * bg).ch = static_cast<std::uint8_t>(kHex[bg]);
}

// The character set and how many cell bytes it shows which way.
std::string CharsetLine() {
  const platform::Charset charset = platform::Charset::OfLocale();
  if (charset.IsUtf8()) return "tekenset UTF-8: alle tekens als Unicode";
  platform::TerminalCapabilities caps;
  std::string error;
  if (!platform::LoadTerminalCapabilities(nullptr, caps, error)) return "tekenset " + charset.Name();
  int own = 0;
  int lines = 0;
  int standIns = 0;
  const platform::GlyphForms forms = platform::FormsOnTerminal(caps, charset);
  for (int b = 0; b < 256; ++b) {
    const platform::GlyphForm& form = forms[static_cast<size_t>(b)];
    if (form.alternate) {
      ++lines;
    } else if (charset.Decode(form.bytes).ch == platform::GlyphOf(static_cast<unsigned char>(b))) {
      ++own;
    } else {
      ++standIns;
    }
  }
  return "tekenset " + charset.Name() + ": " + std::to_string(own) + " eigen, " + std::to_string(lines) +
         " lijnenset, " + std::to_string(standIns) + " ASCII";
}

std::string Hex4(platform::KeyCode key) {
  std::string text;
  for (int shift = 12; shift >= 0; shift -= 4) text.push_back(kHex[(key >> shift) & 0xF]);
  return text;
}

}  // namespace

// The console asked for: a window (given its options first), else the terminal.
// On failure, failure holds the exit code: 1 for the terminal, 2 for a wrong call or the window.
std::unique_ptr<platform::Console> OpenConsole(std::vector<std::string>& args, bool& grow, bool& inWindow,
                                               int& failure) {
  failure = 2;
#ifdef QEL_HAVE_WINDOW
  apps::WindowRequest request;
  std::string wrong;
  if (!apps::TakeWindowOptions(args, request, wrong)) {
    std::fprintf(stderr, "cellcheck: %s\n", wrong.c_str());
    return nullptr;
  }
  if (request.window) {
    inWindow = true;
    platform::WindowOptions window;
    window.title = "cellcheck";
    return args.empty() ? apps::StartWindow(request, "cellcheck", std::move(window)) : nullptr;
  }
#endif
  platform::TerminalOptions options;
  options.rows = 25;
  for (const std::string& arg : args) {
    if (arg == "--normal") {
      options.mode = platform::ScreenMode::Normal;
    } else if (arg == "--signals") {
      options.keysRaiseSignals = true;
    } else if (arg == "--grow") {
      grow = true;
    } else if (std::sscanf(arg.c_str(), "--min=%dx%d", &options.minRows, &options.minColumns) == 2) {
    } else {
      std::fprintf(stderr, "gebruik: cellcheck [--normal] [--signals] [--grow] [--min=REGELSxKOLOMMEN]\n"
                           "         cellcheck --window [--font BESTAND] [--scale N] [--aspect 4:3]\n");
      return nullptr;
    }
  }
  std::string error;
  std::unique_ptr<platform::Console> console = platform::OpenTerminal(options, error);
  if (!console) std::fprintf(stderr, "cellcheck: %s\n", error.c_str());
  failure = 1;
  return console;
}

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  bool grow = false;
  bool inWindow = false;
  int failure = 0;
  std::unique_ptr<platform::Console> console = OpenConsole(args, grow, inWindow, failure);
  if (!console) return failure;
  platform::VideoMemory& video = console->Video();
  video.Fill(1, 1, video.Rows(), video.Columns(), {' ', 0x07});
  video.SetCursorVisible(false);
  Write(video, 1, 2, "cellcheck: alle tekens en kleuren. Esc of q: einde", 0x0F);
  if (grow) console->RequestSize(25, 80);
  Write(video, 22, 2,
        std::string(console->Monochrome() ? "monochroom" : "kleur") + ", scherm " +
            std::to_string(console->DisplayRows()) + " x " + std::to_string(console->DisplayColumns()),
        0x07);
  Write(video, 23, 2, inWindow ? std::string("venster: VGA-tekens van 9 x 16 punten") : CharsetLine(), 0x07);
  DrawBytes(video);
  DrawColours(video);
  try {
    for (;;) {
      const platform::KeyCode key = console->WaitKey();
      if (key == platform::kKeyEsc || key == 'q') break;
      Write(video, 21, 2, "toets: " + Hex4(key), 0x07);
    }
  } catch (const platform::DisplayEnded& ended) {
    return platform::ExitCodeAfter(apps::EndedByDisplay(ended), "");  // the window was closed
  }
  video.SetCursor(24, 1);
  console->Release();
  return 0;
}
