// Placeholder until bookmarks are built.
#include "viewer/bookmarks.hpp"

namespace viewer {
void SetBookmark(ViewerState&, int) {}
void JumpToBookmark(ViewerState&, int) {}
}  // namespace viewer
