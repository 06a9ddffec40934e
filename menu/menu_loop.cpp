// The loop: draw, wait for a key, carry it out.
#include "menu/menu_loop.hpp"

#include "menu/article_list.hpp"
#include "menu/menu_screen.hpp"
#include "menu/texts.hpp"
#include "platform/text/code_page.hpp"
#include "platform/text/dos_files.hpp"
#include "toolkit/look.hpp"
#include "toolkit/text.hpp"

namespace menu {

namespace {

constexpr std::uint8_t kBlankAttr = 0x07;

std::string WindowTitle(const MenuState& state) {
  return " " + (state.heading.empty() ? std::string(kDefaultHeading) : state.heading) + " ";
}

// Shows the chosen article; returns the terminating signal that reached the read, or 0.
int ReadChosen(toolkit::Toolkit& tk, MenuState& state, ArticleReader& reader) {
  const Article& article = state.articles[static_cast<std::size_t>(state.selected)];
  if (article.missing) {
    state.notice = article.shownName + std::string(kArticleMissing);
    return 0;
  }
  const std::string& path = article.path;
  tk.Present();
  tk.Suspend();
  const ReadOutcome outcome = reader.Read(path);
  tk.Resume();
  state.notice = NoticeFor(outcome);
  return outcome.viewer.signal;
}

// The list fitted to the screen's rows, the choice kept in view, all drawn.
void FitMenu(toolkit::Toolkit& tk, MenuState& state, const toolkit::ColourSet& colours) {
  state.listRows = ListRowsFor(tk.ScreenRows());
  KeepSelectionInView(state);
  DrawMenu(tk, state, colours);
}

// Every cell a blank in light grey on black: what lies beneath the menu's
// window, and so what stays when it closes.
void ClearScreen(toolkit::Toolkit& tk) {
  const std::string blank(static_cast<std::size_t>(tk.ScreenColumns()), ' ');
  for (int row = 1; row <= tk.ScreenRows(); ++row) tk.WriteAt(blank, row, 1, kBlankAttr);
}

// The index of the article whose path in the current folder is name, without regard to case; -1: none.
int ArticleNamed(const std::vector<Article>& articles, const std::string& name) {
  for (std::size_t i = 0; i < articles.size(); ++i) {
    std::string path = articles[i].path;
    if (path.starts_with("./")) path.erase(0, 2);
    if (!articles[i].missing && platform::SameNameIgnoringCase(path, name)) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace

std::string NoticeFor(const ReadOutcome& outcome) {
  if (!outcome.notice.empty()) return outcome.notice;
  if (!outcome.found) return std::string(kViewerMissing);
  if (!outcome.started) return std::string(kViewerNotStarted);
  const platform::ProgramOutcome& viewer = outcome.viewer;
  if (viewer.exitCode == 0) return {};
  if (!viewer.explanation.empty()) return "tavrex: " + platform::Utf8ToCp437(viewer.explanation);
  return std::string(kViewerFailedPrefix) + " (" + toolkit::LongToText(viewer.exitCode) + ")";
}

platform::ProgramOutcome RunMenu(toolkit::Toolkit& tk, MenuState& state, ArticleReader& reader) {
  toolkit::SetWindowOptions(tk);
  const toolkit::ColourSet& colours = toolkit::UseDisplayColours(tk);
  state.listRows = ListRowsFor(tk.ScreenRows());
  KeepSelectionInView(state);
  // The menu runs on the terminal's normal screen, over what the intro left.
  ClearScreen(tk);
  const auto window = tk.NewWindow(1, 1, tk.ScreenColumns(), tk.ScreenRows(), true, true, colours.text,
                                   colours.frame, colours.title, WindowTitle(state));
  if (!window || !tk.ShowWindow(*window)) return {};
  tk.HideCursor();
  // The one window covers the screen, so a resize stretches it; the menu draws the rest.
  toolkit::FollowLookSize(tk, [&] { FitMenu(tk, state, colours); });
  int signal = 0;
  if (state.openAtStart >= 0 && state.openAtStart < static_cast<int>(state.articles.size())) {
    state.selected = state.openAtStart;
    KeepSelectionInView(state);
    DrawMenu(tk, state, colours);
    signal = ReadChosen(tk, state, reader);
  }
  state.openAtStart = -1;
  while (signal == 0) {
    DrawMenu(tk, state, colours);
    const MenuAction action = HandleMenuKey(state, tk.WaitKey());
    if (action == MenuAction::Quit) break;
    if (action == MenuAction::Read) signal = ReadChosen(tk, state, reader);
  }
  tk.CloseTopWindow();
  tk.SetCursor(1, 1);
  tk.ShowCursor();
  platform::ProgramOutcome outcome;
  outcome.signal = signal;
  return outcome;
}

platform::ProgramOutcome RunMenuHere(platform::Console& console, ArticleReader& reader, const std::string& openFirst) {
  MenuState state;
  DiskContents contents = ReadDiskContents(".");
  state.heading = std::move(contents.heading);
  state.articles = std::move(contents.articles);
  if (!openFirst.empty()) {
    state.openAtStart = ArticleNamed(state.articles, openFirst);
    if (state.openAtStart < 0) state.notice = platform::Utf8ToCp437(openFirst) + std::string(kArticleMissing);
  }
  toolkit::Toolkit tk(console);
  const platform::ProgramOutcome outcome = RunMenu(tk, state, reader);
  tk.Release();
  return outcome;
}

}  // namespace menu
