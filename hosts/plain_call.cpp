// Help first, then the version, then what is wrong: as every program answers.
#include "hosts/plain_call.hpp"

#include <cstdio>

#include "platform/system/option_reader.hpp"

namespace hosts {

namespace {

constexpr platform::OptionRule kOptions[] = {
    {"--help", false, "-h"},
    {"--version", false},
};

// Written by its length, so text needs no terminating zero. The exit code fills answered, which
// tells the caller to stop there.
PlainCall Answered(std::string_view text, std::FILE* to, int exitCode) {
  std::fwrite(text.data(), 1, text.size(), to);
  return {exitCode, {}};
}

}  // namespace

PlainCall ReadPlainCall(int argc, char** argv, std::string_view help, std::string_view version,
                        std::size_t mostOperands, OtherWords others) {
  // Skips the program's name; with argc 0 both ends are argv and the list is empty.
  const std::vector<std::string> words(argv + (argc > 0 ? 1 : 0), argv + argc);
  platform::OptionCall call = platform::ReadOptions(words, kOptions, platform::OptionsEnd::AtDoubleDash);
  if (call.Has("--help")) return Answered(help, stdout, 0);
  if (call.Has("--version")) return Answered(version, stdout, 0);
  // Has to stand before the test for wrong words: both members stay empty, so the caller runs on
  // whatever else was typed. With UpTo and mostOperands 1, two names get the help and exit code 1.
  if (others == OtherWords::PassedOver) return {};
  if (call.FirstWrong() != nullptr || call.operands.size() > mostOperands) return Answered(help, stderr, 1);
  return {std::nullopt, std::move(call.operands)};
}

}  // namespace hosts
