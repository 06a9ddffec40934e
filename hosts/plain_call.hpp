// The call of a program whose only options are --help and --version (the
// intro, qel-menu), read by the platform's option syntax: the help and the
// version on standard output (exit 0), a wrong call (an option it does not
// know, more names than it takes) answered with the help on standard error
// (exit 1).
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hosts {

struct PlainCall {
  std::optional<int> answered;        // the exit code when the call is answered already
  std::vector<std::string> operands;  // else the names given, at most as many as asked for
};

PlainCall ReadPlainCall(int argc, char** argv, std::string_view help, std::string_view version,
                        std::size_t mostOperands);

}  // namespace hosts
