// The digest through EVP, which takes the processor's SHA instructions
// where it has them.
#include "site/sha256.hpp"

#include <fcntl.h>
#include <openssl/evp.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <vector>

#include "platform/system/fd_io.hpp"

namespace site {

namespace {

std::string Hex(const unsigned char* digest, unsigned length) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  for (unsigned i = 0; i < length; ++i) {
    out += kDigits[digest[i] >> 4];
    out += kDigits[digest[i] & 15];
  }
  return out;
}

}  // namespace

// Empty when OpenSSL fails; a digest, even that of no bytes, has 64 digits, so the two cannot be
// confused.
std::string Sha256Hex(std::span<const std::uint8_t> bytes) {
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  unsigned length = 0;
  if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, EVP_sha256(), nullptr) != 1) return {};
  return Hex(digest.data(), length);
}

std::string FileSha256Hex(const std::string& path) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return {};
  EVP_MD_CTX* context = EVP_MD_CTX_new();
  bool ok = context != nullptr && EVP_DigestInit_ex(context, EVP_sha256(), nullptr) == 1;
  // One buffer of 64 KiB serves the whole file, so the memory used does not grow with the file's
  // size.
  std::vector<std::uint8_t> piece(1 << 16);
  while (ok) {
    const ssize_t n = platform::ReadSome(fd, piece.data(), piece.size());
    if (n <= 0) {
      // 0 is the end of the file and leaves the digest good; a negative result is a read error and
      // makes the function return empty.
      ok = n == 0;
      break;
    }
    ok = EVP_DigestUpdate(context, piece.data(), static_cast<std::size_t>(n)) == 1;
  }
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  unsigned length = 0;
  ok = ok && EVP_DigestFinal_ex(context, digest.data(), &length) == 1;
  // Kept across the freeing and the close, either of which may change errno, so the caller sees
  // the reason of the failure itself.
  const int error = errno;
  EVP_MD_CTX_free(context);
  close(fd);
  errno = error;
  return ok ? Hex(digest.data(), length) : std::string();
}

}  // namespace site
