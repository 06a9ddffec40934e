// The art view on the toolkit: one unframed window over the whole screen
// holds the picture's rows (a move of one row scrolls it and draws the row
// that comes in), the status line stands on its bottom row over the picture,
// and the help window is the toolkit's, which gives back what it covered.
#include "viewer/art_view.hpp"

#include <algorithm>
#include <string>

#include "platform/text/dos_files.hpp"
#include "platform/text/text_decoding.hpp"
#include "toolkit/look.hpp"
#include "toolkit/toolkit.hpp"
#include "viewer/art_texts.hpp"
#include "viewer/texts.hpp"

namespace viewer {

namespace {

// What lies beside and below the picture: black.
constexpr platform::Cell kOutside{' ', 0x07};
constexpr int kColumnStep = 20;

struct ArtView {
  toolkit::Toolkit& tk;
  const art::ArtPicture& picture;
  toolkit::ColourSet colours;
  std::string status;  // the status line's left part, code page 437
  int topRow = 1;      // the picture's row on the screen's first row
  int leftColumn = 1;  // the picture's column on the screen's first column
  bool statusShown = true;
  toolkit::WindowHandle help = 0;

  int AreaRows() const { return tk.ScreenRows() - (statusShown ? 1 : 0); }
  int LastTop() const { return std::max(1, picture.canvas.Rows() - AreaRows() + 1); }
  int LastLeft() const { return std::max(1, picture.canvas.Columns() - tk.ScreenColumns() + 1); }
};

std::string StatusText(const art::ArtPicture& picture, std::string_view name) {
  std::string text = " ";
  const art::SauceRecord* sauce = picture.sauce ? &*picture.sauce : nullptr;
  if (sauce != nullptr && !sauce->title.empty()) {
    text += sauce->title;
  } else {
    text += platform::TextAsCp437(platform::NamePart(name), false);
  }
  if (sauce != nullptr && !sauce->author.empty()) {
    text += std::string(kArtMakerWord) + sauce->author;
    if (!sauce->group.empty()) text += " (" + sauce->group + ")";
  }
  if (picture.canvas.Cut()) text += kArtCutMark;
  return text;
}

// Screen row r from the picture, in runs of one attribute.
void DrawRow(ArtView& view, int r) {
  const int row = view.topRow + r - 1;
  const int columns = view.tk.ScreenColumns();
  std::string run;
  std::uint8_t attr = 0;
  int start = 1;
  for (int c = 1; c <= columns + 1; ++c) {
    const int column = view.leftColumn + c - 1;
    const bool inside = row <= view.picture.canvas.Rows() && column <= view.picture.canvas.Columns();
    const platform::Cell cell = c > columns ? platform::Cell{}
                                : inside    ? view.picture.canvas.At(row, column)
                                            : kOutside;
    if (!run.empty() && (c > columns || cell.attr != attr)) {
      view.tk.WriteAt(run, r, start, attr);
      run.clear();
    }
    if (c > columns) break;
    if (run.empty()) {
      attr = cell.attr;
      start = c;
    }
    run.push_back(static_cast<char>(cell.ch));
  }
}

void DrawStatus(ArtView& view) {
  if (!view.statusShown) return;
  const int width = view.tk.ScreenColumns();
  const int keys = static_cast<int>(kArtStatusKeys.size());
  std::string line = view.status.substr(0, static_cast<std::size_t>(std::max(0, width - keys)));
  line.resize(static_cast<std::size_t>(width - keys), ' ');
  view.tk.WriteAt(line + std::string(kArtStatusKeys), view.tk.ScreenRows(), 1, view.colours.title);
}

void Redraw(ArtView& view) {
  view.topRow = std::min(view.topRow, view.LastTop());
  view.leftColumn = std::min(view.leftColumn, view.LastLeft());
  for (int r = 1; r <= view.tk.ScreenRows(); ++r) DrawRow(view, r);
  DrawStatus(view);
}

// One row up (by -1) or down (by 1): the screen scrolls and the row that comes in is drawn.
void MoveOneRow(ArtView& view, int by) {
  const int top = std::clamp(view.topRow + by, 1, view.LastTop());
  if (top == view.topRow) return;
  view.topRow = top;
  view.tk.ScrollWindowText(by > 0, 1);
  DrawRow(view, by > 0 ? view.AreaRows() : 1);
  DrawStatus(view);  // back on the bottom row, which the scroll moved
}

void MoveTo(ArtView& view, int top, int left) {
  top = std::clamp(top, 1, view.LastTop());
  left = std::clamp(left, 1, view.LastLeft());
  if (top == view.topRow && left == view.leftColumn) return;
  view.topRow = top;
  view.leftColumn = left;
  Redraw(view);
}

void ShowHelp(ArtView& view) {
  toolkit::Toolkit& tk = view.tk;
  if (!tk.ShowWindow(view.help)) return;
  for (std::size_t i = 0; i < kArtHelpLines.size(); ++i) {
    tk.WriteInWindow(kArtHelpLines[i], static_cast<int>(i) + 1, 1, view.colours.text);
  }
  (void)tk.WaitKey();  // any key closes the help and is used up
  tk.CloseTopWindow();
}

// Carries out one key; false when it ends the view.
bool CarryOut(ArtView& view, platform::KeyCode key) {
  const int page = view.AreaRows();
  switch (key) {
    case platform::kKeyEsc:
    case platform::kKeyBreak:
    case platform::CharKey('q'):
    case platform::CharKey('Q'): return false;
    case platform::kKeyF1:
    case platform::CharKey('?'): ShowHelp(view); break;
    case platform::kKeyUp: MoveOneRow(view, -1); break;
    case platform::kKeyDown: MoveOneRow(view, 1); break;
    case platform::kKeyPgUp: MoveTo(view, view.topRow - page, view.leftColumn); break;
    case platform::kKeyPgDn:
    case platform::CharKey(' '): MoveTo(view, view.topRow + page, view.leftColumn); break;
    case platform::kKeyHome:
    case platform::kKeyCtrlPgUp: MoveTo(view, 1, view.leftColumn); break;
    case platform::kKeyEnd:
    case platform::kKeyCtrlPgDn: MoveTo(view, view.LastTop(), view.leftColumn); break;
    case platform::kKeyLeft: MoveTo(view, view.topRow, view.leftColumn - 1); break;
    case platform::kKeyRight: MoveTo(view, view.topRow, view.leftColumn + 1); break;
    case platform::kKeyCtrlLeft: MoveTo(view, view.topRow, view.leftColumn - kColumnStep); break;
    case platform::kKeyCtrlRight: MoveTo(view, view.topRow, view.leftColumn + kColumnStep); break;
    case platform::kKeyTab:
      view.statusShown = !view.statusShown;
      Redraw(view);
      break;
    default: break;
  }
  return true;
}

// The windows: the picture's over the whole screen (shown at once, without
// growing), the help window made for later. False when they cannot be made.
bool MakeWindows(ArtView& view) {
  toolkit::Toolkit& tk = view.tk;
  const auto screen = tk.NewWindow(1, 1, tk.ScreenColumns(), tk.ScreenRows(), false, true, kOutside.attr, kOutside.attr,
                                   kOutside.attr, {});
  const int left = (tk.ScreenColumns() - kArtHelpLineWidth - 2) / 2 + 1;
  const int top = std::max(1, (tk.ScreenRows() - static_cast<int>(kArtHelpLines.size()) - 2) / 2 + 1);
  const auto help =
      tk.NewWindow(left, top, left + kArtHelpLineWidth + 1, top + static_cast<int>(kArtHelpLines.size()) + 1, true,
                   true, view.colours.text, view.colours.frame, view.colours.title, kArtHelpTitle);
  if (!screen || !help) return false;
  view.help = *help;
  tk.settings.GrowWindows = false;
  const bool shown = tk.ShowWindow(*screen);
  tk.settings.GrowWindows = true;
  tk.HideCursor();
  return shown;
}

}  // namespace

platform::ProgramOutcome RunArtView(platform::Console& console, const art::ArtPicture& picture, std::string_view name,
                                    int top) {
  toolkit::Toolkit tk(console);
  toolkit::SetWindowOptions(tk);
  ArtView view{tk, picture, toolkit::UseDisplayColours(tk), StatusText(picture, name), std::max(top, 1)};
  if (!MakeWindows(view)) {
    tk.Release();
    return platform::Failure(1, std::string(kScreenError));
  }
  console.Video().SetBrightBackgrounds(picture.iceColours);
  toolkit::FollowLookSize(tk, [&view] { Redraw(view); });
  Redraw(view);
  while (CarryOut(view, tk.WaitKey())) {
  }
  console.Video().SetBrightBackgrounds(false);
  while (tk.WindowsShown() > 0) tk.CloseTopWindow();
  tk.Release();
  return {};
}

}  // namespace viewer
