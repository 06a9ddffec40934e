// The words of a text as the collection's search takes them: the text as
// the user reads it (code page 437 shown as its Unicode glyphs), letters
// and digits in runs, folded as the search page folds what is typed (small
// letters, accents dropped: "financiële" is "financiele"), each word of at
// least two characters and at most kMaxWordBytes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace site {

inline constexpr std::size_t kMaxWordBytes = 40;
// The different words an article gives the index at most.
inline constexpr std::size_t kMaxWordsPerArticle = 5000;

// The folded UTF-8 form of a code-page-437 byte when it is a letter or a
// digit (as Unicode's \p{L} and \p{N} tell), else empty.
std::string_view FoldedLetter(unsigned char byte);

// A word and the first line (from 1) it stands on.
struct WordPlace {
  std::string word;
  int line = 0;
};

// The different words of the lines (code page 437), each with its first
// line, in the order they first appear; at most maxWords of them.
std::vector<WordPlace> ArticleWords(const std::vector<std::string>& lines, std::size_t maxWords);

}  // namespace site
