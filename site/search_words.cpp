// The fold as a table of the 256 bytes, written out by hand from the code
// page's glyphs: what Unicode's NFD with the marks dropped and lower case
// make of each letter (Æ is æ, ß stays ß, Σ is σ), so the page's own fold
// of a typed word meets it.
#include "site/search_words.hpp"

#include <array>
#include <unordered_set>

namespace site {

namespace {

constexpr std::array<std::string_view, 128> kUpperHalf = {
    // 128-159
    "c", "u", "e", "a", "a", "a", "a", "c", "e", "e", "e", "i", "i", "i", "a", "a",
    "e", "æ", "æ", "o", "o", "o", "u", "u", "y", "o", "u", "", "", "", "", "ƒ",
    // 160-175: á í ó ú ñ Ñ ª º ¿ ⌐ ¬ ½ ¼ ¡ « » (the fractions are digits to Unicode)
    "a", "i", "o", "u", "n", "n", "ª", "º", "", "", "", "½", "¼", "", "", "",
    // 176-223: shades, lines and blocks
    "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "",
    "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "",
    "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "",
    // 224-239: α ß Γ π Σ σ µ τ Φ Θ Ω δ ∞ φ ε ∩
    "α", "ß", "γ", "π", "σ", "σ", "µ", "τ", "φ", "θ", "ω", "δ", "", "φ", "ε", "",
    // 240-255: ≡ ± ≥ ≤ ⌠ ⌡ ÷ ≈ ° ∙ · √ ⁿ ² ■ (blank)
    "", "", "", "", "", "", "", "", "", "", "", "", "ⁿ", "²", "", "",
};

}  // namespace

std::string_view FoldedLetter(unsigned char byte) {
  static constexpr std::string_view kAscii =
      "0123456789"
      "abcdefghijklmnopqrstuvwxyz";
  if (byte >= '0' && byte <= '9') return kAscii.substr(byte - '0', 1);
  if (byte >= 'A' && byte <= 'Z') return kAscii.substr(10 + byte - 'A', 1);
  if (byte >= 'a' && byte <= 'z') return kAscii.substr(10 + byte - 'a', 1);
  if (byte >= 128) return kUpperHalf[byte - 128];
  return {};
}

std::vector<WordPlace> ArticleWords(const std::vector<std::string>& lines, std::size_t maxWords) {
  std::vector<WordPlace> words;
  std::unordered_set<std::string> seen;
  std::string word;
  std::size_t characters = 0;
  const auto finish = [&](int line) {
    if (characters >= 2 && word.size() <= kMaxWordBytes && words.size() < maxWords && seen.insert(word).second) {
      words.push_back({word, line});
    }
    word.clear();
    characters = 0;
  };
  for (std::size_t i = 0; i < lines.size() && words.size() < maxWords; ++i) {
    const int line = static_cast<int>(i) + 1;
    for (char c : lines[i]) {
      const std::string_view folded = FoldedLetter(static_cast<unsigned char>(c));
      if (folded.empty()) {
        finish(line);
      } else {
        word += folded;
        ++characters;
      }
    }
    finish(line);
  }
  return words;
}

}  // namespace site
