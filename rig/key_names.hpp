// The keys the rig types, by name, as an xterm sends them.
#pragma once

#include <string>
#include <string_view>

namespace e2e {

// The bytes of a key name (see PtyTerminal::Press); a name it does not know
// is its own text.
std::string KeyNameBytes(std::string_view key);

}  // namespace e2e
