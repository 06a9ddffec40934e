// Ten bookmarks (H and S with a digit). A bookmark remembers the view (top
// line and column offset) exactly; the bookmarks are cleared whenever a file
// is loaded, so a stored view always belongs to the file shown and needs no
// check against its line count.
#include "viewer/bookmarks.hpp"

#include <string>
#include <tuple>

#include "viewer/messages.hpp"
#include "viewer/screen.hpp"
#include "viewer/texts.hpp"

namespace viewer {

namespace {

constexpr int kBookmarkCount = static_cast<int>(std::tuple_size_v<decltype(ViewerState::Bookmarks)>);

bool IsBookmarkNumber(int digit) { return digit >= 0 && digit < kBookmarkCount; }

}  // namespace

void SetBookmark(ViewerState& state, int digit) {
  if (!IsBookmarkNumber(digit)) return;
  state.Bookmarks[digit] = Bookmark{true, state.TopLine, state.ColOffset};
}

void JumpToBookmark(ViewerState& state, int digit) {
  if (!IsBookmarkNumber(digit)) return;
  const Bookmark& mark = state.Bookmarks[digit];
  if (!mark.Placed) {
    std::string notice(kBookmarkPrefix);
    notice += static_cast<char>('0' + digit);
    notice += kBookmarkNotPlaced;
    ShowNotice(state, notice);
    return;
  }
  state.ColOffset = mark.ColOffset;
  state.TopLine = mark.TopLine;
  RedrawText(state);
}

}  // namespace viewer
