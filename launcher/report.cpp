// The texts are ASCII and written by us; only what fills them in passes
// through Printable.
#include "launcher/report.hpp"

#include <cstdio>

#include "launcher/texts.hpp"
#include "platform/system/system_text.hpp"

namespace launcher {

namespace {

// Without a default label, a compiler that warns about unhandled enumerators points at a
// CopyProblem added without its text.
std::string_view CopyProblemTemplate(CopyProblem problem) {
  switch (problem) {
    case CopyProblem::TooLarge: return kTooLarge;
    case CopyProblem::TooDeep: return kTooDeep;
    case CopyProblem::FileLimit: return kFileLimit;
    case CopyProblem::UnsafeName: return kUnsafeName;
    case CopyProblem::ControlName: return kControlName;
    case CopyProblem::Link: return kLink;
    case CopyProblem::Encrypted: return kEncrypted;
    case CopyProblem::Damaged: return kDamaged;
    case CopyProblem::DamagedImage: return kDamagedImage;
    case CopyProblem::NoRoom: return kNoRoom;
    case CopyProblem::ToolMissing: return kToolMissing;
    case CopyProblem::UnpackerMissing: return kUnpackerMissing;
    case CopyProblem::Truncated: return kTruncated;
    // These three have no text of their own and fall through to kUnreadable below the switch.
    case CopyProblem::None:
    case CopyProblem::Unreadable:
    case CopyProblem::Interrupted: break;
  }
  return kUnreadable;
}

}  // namespace

// Goes over text once and never over the words it puts in, so a disk named "%2" keeps that name.
// "%1: niet te lezen (%2)" with "a.img" and "EIO" gives "a.img: niet te lezen (EIO)".
std::string FillIn(std::string_view text, std::string_view first, std::string_view second) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A "%" at the end, or before anything but 1 or 2, is copied as it stands.
    if (text[i] == '%' && i + 1 < text.size() && (text[i + 1] == '1' || text[i + 1] == '2')) {
      out += platform::Printable(text[i + 1] == '1' ? first : second);
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

void Report(std::string_view text, std::string_view first, std::string_view second) {
  const std::string line = "qel: " + FillIn(text, first, second) + "\n";
  std::fputs(line.c_str(), stderr);
}

// The disk shown fills %1 and the detail %2; a template without %2, such as kTooLarge, drops the
// detail.
void ReportCopyProblem(const CopyResult& result, std::string_view shown) {
  Report(CopyProblemTemplate(result.problem), shown, result.detail);
}

}  // namespace launcher
