// The report's format and the numbers of refused opens.
#include "intro/error_report.hpp"

#include <cerrno>

namespace intro {

std::string ErrorReport(ErrorNumber number, int place) {
  const int n = static_cast<int>(number);
  std::string report = "Error " + std::to_string(n);
  if (n < 256) report += " at pgm-ctr: " + std::to_string(place);
  return report;
}

ErrorNumber OpenErrorNumber(int error) {
  switch (error) {
    case ENOENT: return ErrorNumber::FileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP: return ErrorNumber::PathNotFound;
    case EMFILE:
    case ENFILE: return ErrorNumber::TooManyFiles;
    case ENOMEM: return ErrorNumber::OutOfMemory;
    default: return ErrorNumber::AccessDenied;  // EACCES, EPERM, EISDIR and other refusals
  }
}

}  // namespace intro
