// PSF fonts from any bytes: a file the reader takes gives a bitmap that,
// written as a PSF again and read back, is the same bitmap; a file it refuses
// leaves the glyphs as they were. Input: the file's bytes.
#include <span>

#include "fuzz/fuzz_input.hpp"
#include "platform/pixels/psf_font.hpp"

namespace {

// A bitmap no reading makes, to see that a refusal touched nothing.
platform::GlyphBitmap Sentinel() {
  platform::GlyphBitmap glyphs;
  for (std::size_t i = 0; i < glyphs.rows.size(); ++i) glyphs.rows[i] = static_cast<std::uint8_t>(i * 37 + 11);
  return glyphs;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  platform::GlyphBitmap glyphs = Sentinel();
  const platform::PsfProblem problem = platform::ReadPsf(std::span(data, size), glyphs);
  if (problem != platform::PsfProblem::None) {
    fuzz::Expect(glyphs == Sentinel(), "a refused font changed the glyphs");
    return 0;
  }
  const std::vector<std::uint8_t> written = platform::WritePsf(glyphs);
  platform::GlyphBitmap again;
  fuzz::Expect(platform::ReadPsf(written, again) == platform::PsfProblem::None, "a written font is refused");
  fuzz::Expect(again == glyphs, "a written font reads back other glyphs");
  return 0;
}
