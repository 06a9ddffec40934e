// The table's text read line by line, word by word; numbers as C writes
// them (0x hexadecimal, a leading 0 octal, else decimal).
#include "platform/pixels/font_table.hpp"

#include <algorithm>
#include <charconv>
#include <optional>
#include <vector>

namespace platform {

namespace {

// Turns a font's table text into a map from character to glyph position. ReadTableText cuts the
// text into lines; ReadLine takes a line's first word as positions and the others as characters,
// both through RangeOf, and enters the pairs that fit with try_emplace, so a character's earliest
// entry stands. A failed parse comes back as nullopt and costs only the line or the word it is in.
constexpr char32_t kLastCharacter = 0x10FFFF;

std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t at = 0;
  while (at < line.size()) {
    at = line.find_first_not_of(" \t\r,", at);
    if (at == std::string_view::npos) break;
    const std::size_t end = std::min(line.find_first_of(" \t\r,", at), line.size());
    words.push_back(line.substr(at, end - at));
    at = end;
  }
  return words;
}

// The whole text has to be digits of the base: "12x", an empty text and a value too large for
// size_t all give nothing.
std::optional<std::size_t> Number(std::string_view text, int base) {
  std::size_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// "0x1f" gives 31 and "010" gives 8; a lone "0" is left to the decimal case, since cutting its
// zero off would leave no digits.
std::optional<std::size_t> Position(std::string_view text) {
  if (text.starts_with("0x") || text.starts_with("0X")) return Number(text.substr(2), 16);
  if (text.size() > 1 && text.front() == '0') return Number(text.substr(1), 8);
  return Number(text, 10);
}

std::optional<char32_t> Character(std::string_view text) {
  if (!text.starts_with("U+") && !text.starts_with("u+")) return std::nullopt;
  const std::optional<std::size_t> value = Number(text.substr(2), 16);
  if (!value || *value > kLastCharacter) return std::nullopt;
  return static_cast<char32_t>(*value);
}

// "A" or "A-B" of parse; nothing when it is neither, or B comes before A.
template <typename T, typename Parse>
std::optional<std::pair<T, T>> RangeOf(std::string_view text, Parse parse) {
  const std::size_t dash = text.find('-');
  const auto first = parse(text.substr(0, dash));
  const auto last = dash == std::string_view::npos ? first : parse(text.substr(dash + 1));
  if (!first || !last || *last < *first) return std::nullopt;
  return std::pair<T, T>{*first, *last};
}

// One line's entries: positions, then characters.
void ReadLine(std::string_view line, std::size_t glyphCount, GlyphTable& table) {
  const std::vector<std::string_view> words = Words(line.substr(0, line.find('#')));
  if (words.size() < 2) return;
  const auto positions = RangeOf<std::size_t>(words[0], Position);
  // Checking the last position is enough, as RangeOf never returns a range whose end comes before
  // its start.
  if (!positions || positions->second >= glyphCount) return;
  const auto [first, last] = *positions;
  if (words[1] == "idem") {
    for (std::size_t p = first; p <= last && p <= kLastCharacter; ++p) table.try_emplace(static_cast<char32_t>(p), p);
    return;
  }
  for (std::size_t i = 1; i < words.size(); ++i) {
    const auto characters = RangeOf<char32_t>(words[i], Character);
    if (!characters) continue;
    // One position may take many single characters, but a range needs a character range of equal
    // length: 0xb0-0xb2 with U+2591-U+2593 pairs 176, 177 and 178 in step. Other combinations are
    // passed over.
    if (first == last && characters->first == characters->second) {
      table.try_emplace(characters->first, first);
    } else if (characters->second - characters->first == last - first) {
      for (std::size_t k = 0; k <= last - first; ++k) {
        table.try_emplace(characters->first + static_cast<char32_t>(k), first + k);
      }
    }
  }
}

}  // namespace

GlyphTable ReadTableText(std::string_view text, std::size_t glyphCount) {
  GlyphTable table;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    ReadLine(text.substr(0, end), glyphCount, table);
    // A last line without a newline empties the text, which ends the loop.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  }
  return table;
}

}  // namespace platform
