// The line store: a virtual array of 64000 lines of 129 bytes (a length byte
// and 128 characters), lines counted from 1, its nameless backing file in
// StoreDirectory and its pages in memory up to RamBudget.
#pragma once

#include <cstdint>

#include "viewer/viewer_state.hpp"

namespace viewer {

// Creates array as an array of 64000 stored lines in the store's directory
// and RAM budget: the store itself, or lines the loading keeps aside; false
// (and the array's error code) on failure.
[[nodiscard]] bool CreateLineArray(ViewerState& state, toolkit::VirtualArray& array);

// Line n (from 1); a failing store is a fatal error.
reading::StoredLine FetchLine(ViewerState& state, std::uint16_t n);
// Stores line n (from 1); a failing store is a fatal error.
void StoreLine(ViewerState& state, std::uint16_t n, const reading::StoredLine& line);

}  // namespace viewer
