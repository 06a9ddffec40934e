// The search index's files hold their text packed: deflated (zlib's
// format, which a browser's DecompressionStream("deflate") unpacks) and
// in base64, so it stands in a script's string, loads from file:// as a
// script, and costs about a third of its plain size.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace site {

std::string PackedText(std::string_view text);
// The text back; nothing when packed is no packed text.
std::optional<std::string> UnpackedText(std::string_view packed);

}  // namespace site
