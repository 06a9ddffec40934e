// How taking a disk's files into the private folder went, with what is
// needed to say why it failed.
#pragma once

#include <string>

namespace launcher {

enum class CopyProblem {
  None,
  TooLarge,      // past the limits in bytes or entries
  TooDeep,       // folders within folders past the limit of depth
  FileLimit,     // a file past the user's own file-size limit (detail: that limit in bytes)
  UnsafeName,    // a name that leads outside the folder (detail: the name)
  ControlName,   // a name with a control character (detail: the name)
  Link,          // a link in an archive or image (detail: its name)
  Encrypted,     // an archive entry behind a password (detail: its name)
  Damaged,       // the tool could not read the archive (detail: its words)
  DamagedImage,  // the image's directory or its chains do not hold together (detail: what shows it)
  NoRoom,        // the private folder's file system is full (detail: the reason)
  ToolMissing,   // the tool is not installed (detail: the package that has it)
  UnpackerMissing,  // neither an archive's own tool nor unar is installed (detail: the own tool's package)
  Unreadable,    // a file or folder of the disk could not be read (detail: path and reason)
  Truncated,     // an image (inside an archive) shorter than its boot sector says (detail: that size)
  Interrupted,   // a terminating signal came
};

struct CopyResult {
  CopyProblem problem = CopyProblem::None;
  std::string detail;
  bool Ok() const { return problem == CopyProblem::None; }
};

}  // namespace launcher
