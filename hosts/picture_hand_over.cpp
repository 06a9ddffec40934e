// The hand-over by exec: what comes back is a failure to say.
#include "hosts/picture_hand_over.hpp"

#include <cerrno>
#include <cstdio>
#include <string_view>

#include "hosts/program_places.hpp"
#include "platform/system/process_spawn.hpp"
#include "platform/system/system_text.hpp"

namespace hosts {

namespace {

constexpr std::string_view kNoPictureWriter =
    "deze tavrex kan geen PNG tekenen: qel-web ontbreekt (installeer het pakket qel-web, of bouw qel met "
    "FreeType, libpng en zlib: libfreetype-dev libpng-dev zlib1g-dev)";

}  // namespace

int HandOverToPictureWriter(const std::vector<std::string>& files, const std::string& font) {
  const std::string writer = FindSiteWriter();
  if (writer.empty()) {
    std::fprintf(stderr, "tavrex: %s\n", kNoPictureWriter.data());
    return 1;
  }
  std::vector<std::string> words = {"qel-web", "--png-file"};
  if (!font.empty()) words.insert(words.end(), {"--font", font});
  words.push_back("--");
  words.insert(words.end(), files.begin(), files.end());
  platform::ExecInPlace(writer, std::move(words));
  std::fprintf(stderr, "tavrex: %s: %s\n", platform::Printable(writer).c_str(), platform::ReasonText(errno).c_str());
  return 1;
}

}  // namespace hosts
