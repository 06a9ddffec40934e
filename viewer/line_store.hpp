// The line store: a virtual array of 64000 lines of 129 bytes (a length byte
// and 128 characters), lines counted from 1.
#pragma once

#include <cstdint>

#include "viewer/viewer_state.hpp"

namespace viewer {

// Line n (from 1); a failing store is a fatal error.
StoredLine FetchLine(ViewerState& state, std::uint16_t n);
// Stores line n (from 1); a failing store is a fatal error.
void StoreLine(ViewerState& state, std::uint16_t n, const StoredLine& line);

}  // namespace viewer
