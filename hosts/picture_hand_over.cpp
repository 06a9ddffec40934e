// The hand-over by exec, with the words qel-web reads for a file's picture;
// what comes back is a failure to say.
#include "hosts/picture_hand_over.hpp"

#include <cerrno>
#include <cstdio>
#include <string_view>

#include "hosts/program_places.hpp"
#include "platform/system/process_spawn.hpp"
#include "platform/system/system_text.hpp"

namespace hosts {

namespace {

// Printed below through data() with %s, which needs the terminating zero of the literal; a view of
// part of a longer string would print past its end.
constexpr std::string_view kNoPictureWriter =
    "deze tavrex kan geen plaatjes maken: qel-web ontbreekt (installeer het pakket qel-web, of bouw qel "
    "met FreeType, libpng en zlib: libfreetype-dev libpng-dev zlib1g-dev)";

}  // namespace

int HandOverToPictureWriter(const std::string& charset, const std::string& font, const std::vector<std::string>& files,
                            bool asText) {
  std::string missing;
  const auto places = FindOwnPlaces(missing);
  // Two cases share one message: neither layout holds both the intro and the menu, or one does but
  // has no runnable qel-web in it, which leaves web empty.
  if (!places || places->web.empty()) {
    std::fprintf(stderr, "tavrex: %s\n", kNoPictureWriter.data());
    return 1;
  }
  std::vector<std::string> words = {"qel-web", "--png-text"};
  if (!charset.empty()) words.insert(words.end(), {"-c", charset});
  if (!font.empty()) words.insert(words.end(), {"--font", font});
  if (asText) words.push_back("--text");
  // Ends the options, so a file named -x.txt still arrives as a name. With charset C and files a
  // and b the words are qel-web --png-text -c C -- a b.
  words.push_back("--");
  words.insert(words.end(), files.begin(), files.end());
  platform::ExecInPlace(places->web, std::move(words));
  std::fprintf(stderr, "tavrex: %s: %s\n", places->web.c_str(), platform::ReasonText(errno).c_str());
  return 1;
}

}  // namespace hosts
