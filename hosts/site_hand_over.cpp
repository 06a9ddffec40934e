// The hand-over by exec: what comes back is a failure to say.
#include "hosts/site_hand_over.hpp"

#include <cerrno>
#include <cstdio>

#include "launcher/launch.hpp"
#include "launcher/report.hpp"
#include "launcher/texts.hpp"
#include "platform/system/process_spawn.hpp"
#include "platform/system/system_text.hpp"

namespace hosts {

int HandOverToSiteWriter(const std::string& writer, const std::vector<std::string>& args) {
  // An empty path is how ProgramPlaces says there is no site writer, so it is reported before any
  // exec is tried.
  if (writer.empty()) {
    launcher::Report(launcher::kNoWebExport);
    return launcher::kExitUnreadableDisk;
  }
  std::vector<std::string> words = {"qel-web"};
  bool options = true;
  for (const std::string& arg : args) {
    // From the first -- on, words are names and are kept as they are: --web -- --web becomes
    // qel-web -- --web. The -- itself is passed on too.
    if (arg == "--") options = false;
    if (!options || arg != "--web") words.push_back(arg);
  }
  platform::ExecInPlace(writer, std::move(words));
  // Reached when the exec failed; errno still holds its reason.
  launcher::Report(launcher::kCannotStart, writer, platform::ReasonText(errno));
  return launcher::kExitUnreadableDisk;
}

}  // namespace hosts
