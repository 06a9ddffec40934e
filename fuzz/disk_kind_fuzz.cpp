// The kind of a disk from any first bytes and any size: a ZIP exactly when
// it starts as one; the size a boot sector gives only for an image, within
// the file for a whole one and beyond it for a cut one; never a byte read
// past the head (the sanitizer watches). Input: the size beyond the head
// (up to eight bytes), then the file's first bytes, of which 512 count.
#include <string>

#include "fuzz/fuzz_input.hpp"
#include "launcher/disk_kind.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::FuzzInput input(data, size);
  std::uint64_t beyond = 0;
  for (int i = input.Between(0, 8); i > 0; --i) beyond = beyond << 8 | input.Byte();
  // The head as qel reads it: the file's first bytes (all of a short file),
  // in a buffer of its own size.
  const std::string head(input.Bytes(launcher::kKindHeadBytes));
  const std::uint64_t fileSize =
      head.size() < launcher::kKindHeadBytes ? head.size() : head.size() + std::min<std::uint64_t>(beyond, UINT64_MAX / 2);
  const launcher::ContentKind kind = launcher::KindOfContent(head, fileSize);

  const bool zipMagic = head.starts_with("PK\x03\x04") || head.starts_with("PK\x05\x06");
  fuzz::Expect(zipMagic == (kind.kind == launcher::DiskKind::Zip), "a ZIP told wrong: " + fuzz::Shown(head.substr(0, 8)));
  switch (kind.kind) {
    case launcher::DiskKind::FloppyImage:
      fuzz::Expect(kind.volumeBytes != 0 && kind.volumeBytes <= fileSize, "an image of a size beyond the file");
      break;
    case launcher::DiskKind::TruncatedImage:
      fuzz::Expect(kind.volumeBytes > fileSize, "a cut image that is whole");
      break;
    default:
      fuzz::Expect(kind.volumeBytes == 0, "a volume size for what is no image");
      break;
  }
  return 0;
}
