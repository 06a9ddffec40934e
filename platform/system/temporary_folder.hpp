// Where the programs keep what lives only while they run (qel's private
// folder, tavrex's line store without a second argument): $TMPDIR as the
// system's own temporary files take it, when it names an existing folder
// by an absolute path, else /tmp.
#pragma once

#include <string>

namespace platform {

// $TMPDIR when it is an absolute path to an existing folder, else "/tmp".
std::string TemporaryFolder();

}  // namespace platform
