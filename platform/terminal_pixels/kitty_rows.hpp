// Which of kitty's images shows each cell row of the picture, found by the
// row's pixels: a row that shows what another row showed before (a line
// scrolled up or down) gets that row's image moved to it, a few bytes, and
// only the rows never shown are sent; an image no row shows any more is
// deleted with its data. Each image has one placement, which a move puts
// elsewhere.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/pixels/rasterizer.hpp"
#include "platform/terminal/terminal_capabilities.hpp"

namespace platform {

class KittyRows {
 public:
  // The bytes that show the picture's rows `changed` at scale on cells
  // cellHeight pixels high, the picture's top at the terminal's.
  std::string Put(const Rasterizer& picture, RowRange changed, int scale, int cellHeight,
                  const TerminalCapabilities& caps);
  // The bytes that delete every image shown; nothing is known to be shown after.
  std::string Forget();

 private:
  struct Shown {
    std::uint64_t pixels = 0;  // a hash of the row's pixels
    std::uint32_t id = 0;      // 0: no image
  };
  std::vector<Shown> rows_;
  std::uint32_t nextId_ = 1;
};

}  // namespace platform
