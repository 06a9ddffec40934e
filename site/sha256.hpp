// SHA-256 of bytes and of files, in lower-case hex (OpenSSL's libcrypto).
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace site {

std::string Sha256Hex(std::span<const std::uint8_t> bytes);
// The file's digest read in pieces; empty (errno set) when it cannot be read.
std::string FileSha256Hex(const std::string& path);

}  // namespace site
