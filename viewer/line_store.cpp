// The line store: the virtual array of 64000 lines of 129 bytes, read and
// written one line at a time. Every reader of lines goes through FetchLine;
// a failing store is a fatal error.
#include "viewer/line_store.hpp"

#include <algorithm>

#include "toolkit/virtual_array.hpp"
#include "viewer/messages.hpp"
#include "viewer/texts.hpp"

namespace viewer {

bool CreateLineArray(ViewerState& state, toolkit::VirtualArray& array) {
  const std::size_t budget = state.RamBudget != 0 ? state.RamBudget : toolkit::DefaultRamBudget();
  return toolkit::ArrayCreate(array, reading::kMaxLines, 1, sizeof(reading::StoredLine), state.StoreDirectory, budget);
}

reading::StoredLine FetchLine(ViewerState& state, std::uint16_t n) {
  reading::StoredLine line;
  toolkit::ArrayGet(state.Store, static_cast<std::uint32_t>(n) - 1, 0, &line);
  if (toolkit::ArrayErrorCode(state.Store) != 0) FatalError(state, kStoreReadError);
  line.length = std::min<std::uint8_t>(line.length, reading::kLineCapacity);
  return line;
}

void StoreLine(ViewerState& state, std::uint16_t n, const reading::StoredLine& line) {
  toolkit::ArrayPut(state.Store, static_cast<std::uint32_t>(n) - 1, 0, &line);
  if (toolkit::ArrayErrorCode(state.Store) != 0) FatalError(state, kStoreWriteError);
}

}  // namespace viewer
