// The loop: draw, wait for a key, carry it out.
#include "menu/menu_loop.hpp"

#include "menu/menu_screen.hpp"
#include "menu/texts.hpp"
#include "platform/text/code_page.hpp"
#include "toolkit/look.hpp"
#include "toolkit/text.hpp"

namespace menu {

namespace {

constexpr std::uint8_t kBlankAttr = 0x07;

std::string WindowTitle(const MenuState& state) {
  return " " + (state.heading.empty() ? std::string(kDefaultHeading) : state.heading) + " ";
}

void ReadChosen(toolkit::Toolkit& tk, MenuState& state, ArticleReader& reader) {
  const std::string& path = state.articles[static_cast<std::size_t>(state.selected)].path;
  // tavrex takes a "?" in its first argument as a request for its usage text.
  if (path.find('?') != std::string::npos) {
    state.notice = kQuestionMarkName;
    return;
  }
  tk.Present();
  tk.Suspend();
  const ReadOutcome outcome = reader.Read(path);
  tk.Resume();
  state.notice = NoticeFor(outcome);
}

}  // namespace

std::string NoticeFor(const ReadOutcome& outcome) {
  if (!outcome.found) return std::string(kViewerMissing);
  if (!outcome.started) return std::string(kViewerNotStarted);
  if (outcome.exitCode == 0) return {};
  if (!outcome.errorLine.empty()) return "tavrex: " + platform::Utf8ToCp437(outcome.errorLine);
  return std::string(kViewerFailedPrefix) + " (" + toolkit::LongToText(outcome.exitCode) + ")";
}

void RunMenu(toolkit::Toolkit& tk, MenuState& state, ArticleReader& reader) {
  toolkit::SetWindowOptions(tk);
  const toolkit::ColourSet& colours = toolkit::UseDisplayColours(tk);
  state.listRows = ListRowsFor(tk.ScreenRows());
  KeepSelectionInView(state);
  // Beneath the menu a blank screen, which is what stays when it ends (the
  // menu runs on the terminal's normal screen, over what the intro left).
  tk.settings.GrowWindows = false;
  const auto blank = tk.NewWindow(1, 1, tk.ScreenColumns(), tk.ScreenRows(), false, true, kBlankAttr, kBlankAttr,
                                  kBlankAttr, "");
  if (!blank || !tk.ShowWindow(*blank)) return;
  tk.settings.GrowWindows = true;
  const auto window = tk.NewWindow(1, 1, tk.ScreenColumns(), tk.ScreenRows(), true, true, colours.text,
                                   colours.frame, colours.title, WindowTitle(state));
  if (!window || !tk.ShowWindow(*window)) return;
  tk.HideCursor();
  for (;;) {
    DrawMenu(tk, state, colours);
    const MenuAction action = HandleMenuKey(state, tk.WaitKey());
    if (action == MenuAction::Quit) break;
    if (action == MenuAction::Read) ReadChosen(tk, state, reader);
  }
  tk.CloseTopWindow();
  tk.SetCursor(1, 1);
  tk.ShowCursor();
}

}  // namespace menu
