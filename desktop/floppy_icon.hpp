// The programs' icon: the floppy of the disk's opening picture (R.ASC),
// its cells drawn by the PC's rasterizer as the intro shows them, yellow on
// blue, every dot of the font as the window draws it. Outside the floppy's
// outline the icon is see-through; the smaller sizes are area-averages of
// the largest, which shows the cells' dots one to one.
#pragma once

#include <optional>
#include <string_view>

#include "desktop/picture.hpp"
#include "platform/pixels/glyph_bitmap.hpp"

namespace desktop {

// The largest size, whose dots are the screen's own.
inline constexpr int kIconSize = 256;

// The icon at kIconSize x kIconSize from the opening picture's bytes; none
// when the picture has no floppy where the disk's R.ASC draws it.
std::optional<Picture> FloppyIcon(std::string_view openingPicture, const platform::GlyphBitmap& glyphs);

}  // namespace desktop
