// The volume label of any bytes taken as the start of a FAT image: never a
// byte read past them (the sanitizer watches); a label of at most 11
// characters that stands in the bytes as they are (the root folder's entry
// or the boot sector's field), never ending in a blank or NUL; and, when
// the root folder stands whole in the bytes, more bytes behind it change
// nothing.
#include <string>
#include <vector>

#include "fuzz/fuzz_input.hpp"
#include "launcher/disk_collection.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::uint8_t> image(data, data + size);
  const std::string label = launcher::VolumeLabel(image);
  fuzz::Expect(label.size() <= 11, "a label longer than 11 characters: " + fuzz::Shown(label));
  if (label.empty()) return 0;
  fuzz::Expect(label.back() != ' ' && label.back() != '\0', "a label that ends in a blank: " + fuzz::Shown(label));
  const std::string bytes(image.begin(), image.end());
  fuzz::Expect(bytes.find(label) != std::string::npos, "a label that is not in the image: " + fuzz::Shown(label));
  // Where the root folder ends, by the boot sector's numbers.
  const auto word = [&](std::size_t at) { return static_cast<std::size_t>(image[at] | image[at + 1] << 8); };
  const std::size_t rootEnd = (word(14) + image[16] * word(22)) * word(11) + word(17) * 32;
  if (rootEnd <= image.size()) {
    std::vector<std::uint8_t> longer = image;
    longer.resize(image.size() + 4096, 0);
    fuzz::Expect(launcher::VolumeLabel(longer) == label, "bytes beyond the root folder changed it: " + fuzz::Shown(label));
  }
  return 0;
}
