// The user's wish for a monochrome display: the environment variable
// NO_COLOR set and not empty (no-color.org), for every console.
#pragma once

#include <cstdlib>

namespace platform {

inline bool NoColorAsked() {
  const char* value = std::getenv("NO_COLOR");
  return value != nullptr && *value != '\0';
}

}  // namespace platform
