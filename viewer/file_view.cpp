// A picture is told before the viewer starts: only a regular file that
// reads as one is taken from the viewer.
#include "viewer/file_view.hpp"

#include "art/art_file.hpp"
#include "toolkit/files.hpp"
#include "viewer/art_view.hpp"
#include "viewer/startup.hpp"

namespace viewer {

platform::ProgramOutcome ViewFile(platform::Console& console, const ViewRequest& request) {
  std::string found;
  if (!request.asText && !request.args.empty() && toolkit::LocateFile(request.args[0], found)) {
    if (const std::optional<art::ArtPicture> picture = art::ReadArtFile(found)) {
      return RunArtView(console, *picture, found, request.startLine);
    }
  }
  return RunViewer(console, request.args, request.ramBudget, request.charset, request.startLine);
}

}  // namespace viewer
