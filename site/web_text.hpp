// The forms a disk's names and bytes take in a static site: a name as UTF-8
// (a name that is no UTF-8 read as code-page-437 bytes), an address of a
// file as a URL path, a page's own file name made of safe letters, a JSON
// string that cannot end the script it stands in, and bytes in base64.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace site {

// name as it is when it is UTF-8, else each byte as its code-page-437 glyph.
std::string NameAsUtf8(std::string_view name);

// A relative path (UTF-8, "/" between its parts) as a URL path: every byte
// but the letters, digits and - . _ ~ percent-encoded in each part.
std::string UrlPath(std::string_view path);

// The file name of a page for an article: its number (from 1, two digits at
// least), then the article's name with every character but ASCII letters,
// digits, "." and "-" as "_", then ".html"; never a name that leads outside
// its folder.
std::string PageFileName(int number, std::string_view articleName);

// text as a JSON string literal (the quotes included) that is safe inside a
// <script> element: "<", ">", "&" and the line separators as \u escapes,
// control characters escaped.
std::string JsonString(std::string_view utf8);

// bytes in base64 (RFC 4648, with padding).
std::string Base64(std::span<const std::uint8_t> bytes);

}  // namespace site
