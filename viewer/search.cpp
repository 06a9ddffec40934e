// Placeholder until the search is built.
#include "viewer/search.hpp"

namespace viewer {
void StartSearch(ViewerState&) {}
void ContinueSearch(ViewerState&) {}
void SearchOn(ViewerState&) {}
}  // namespace viewer
