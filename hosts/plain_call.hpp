// The call of a program whose only options are --help and --version (the
// intro, qel-menu), read by the platform's option syntax: the help and the
// version on standard output (exit 0). qel-menu answers a wrong call (an
// option it does not know, more names than it takes) with the help on
// standard error (exit 1); the intro takes no arguments and, as on the PC,
// passes over any it is given.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hosts {

// What the program does with words beside --help and --version.
enum class OtherWords { UpTo, PassedOver };

struct PlainCall {
  std::optional<int> answered;        // the exit code when the call is answered already
  std::vector<std::string> operands;  // else the names given, at most as many as asked for
};

// mostOperands: how many names the program takes (OtherWords::UpTo), else
// ignored (OtherWords::PassedOver: every other word is passed over).
PlainCall ReadPlainCall(int argc, char** argv, std::string_view help, std::string_view version,
                        std::size_t mostOperands, OtherWords others = OtherWords::UpTo);

}  // namespace hosts
