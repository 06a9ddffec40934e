// A font file from any bytes, through the whole loader (gzip, PSF, FreeType):
// it is taken or refused, never half; a refusal leaves the glyphs as they
// were and says so in one line that names the file and holds no control
// character. The bytes stand in a file without a name (memfd), opened by
// its /proc path as the user's font would be. Input: the file's bytes.
#include <sys/mman.h>
#include <unistd.h>

#include <string>

#include "fuzz/fuzz_input.hpp"
#include "platform/pixel_files/font_files.hpp"

namespace {

platform::GlyphBitmap Sentinel() {
  platform::GlyphBitmap glyphs;
  for (std::size_t i = 0; i < glyphs.rows.size(); ++i) glyphs.rows[i] = static_cast<std::uint8_t>(i * 37 + 11);
  return glyphs;
}

bool HasControl(const std::string& text) {
  for (const char c : text) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return true;
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const int fd = memfd_create("font", MFD_CLOEXEC);
  if (fd < 0) return 0;
  std::size_t done = 0;
  while (done < size) {
    const ssize_t n = write(fd, data + done, size - done);
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
  const std::string path = "/proc/self/fd/" + std::to_string(fd);
  platform::GlyphBitmap glyphs = Sentinel();
  std::string message;
  const bool taken = done == size && platform::LoadFont(path, glyphs, message);
  close(fd);
  if (done != size || taken) return 0;
  fuzz::Expect(glyphs == Sentinel(), "a refused font changed the glyphs");
  fuzz::Expect(message.find(path) != std::string::npos, "the refusal does not name the file: " + message);
  fuzz::Expect(!HasControl(message), "the refusal holds a control character: " + fuzz::Shown(message));
  return 0;
}
