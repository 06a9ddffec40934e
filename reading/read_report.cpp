// The notice joins the cut lines to a stop or a cut-off text, so it stays
// one line of the status line.
#include "reading/read_report.hpp"

#include "reading/texts.hpp"

namespace reading {

std::string LoadNotice(const LoadReport& report) {
  const std::string count = std::to_string(report.cutLines);
  const std::string cut = count + std::string(report.cutLines == 1 ? kLineCut : kLinesCut);
  if (report.stopped) return report.cutLines == 0 ? std::string(kStoppedNotice) : std::string(kStoppedPrefix) + cut;
  if (report.leftOut) {
    return report.cutLines == 0 ? std::string(kLeftOutNotice) : std::string(kLeftOutPrefix) + count + std::string(kCut);
  }
  return report.cutLines == 0 ? std::string() : cut;
}

}  // namespace reading
