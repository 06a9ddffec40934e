// The one option syntax: long and short options with their values in both
// forms, "--" and "-", unknown options and missing values kept in order,
// the three places where options stop, and options handed on as words.
#include "platform/system/option_reader.hpp"

#include <gtest/gtest.h>

namespace platform {
namespace {

constexpr OptionRule kRules[] = {
    {"--help", false, "-h"},
    {"--font", true},
    {"-c", true, "--tekenset"},
    {"--window", false},
};

// The call in one line: each option as name[=value] (?word for an unknown
// one, name! for a missing value), then | and the operands.
std::string Shown(const OptionCall& call) {
  std::string shown;
  for (const GivenOption& option : call.options) {
    if (option.name.empty()) {
      shown += "?" + option.word;
    } else {
      shown += std::string(option.name) + (option.valueMissing ? "!" : "");
      if (option.takesValue && !option.valueMissing) shown += "=" + option.value;
    }
    shown += " ";
  }
  shown += "|";
  for (const std::string& operand : call.operands) shown += " " + operand;
  return shown;
}

TEST(OptionReader, ReadsEachFormWhereTheOptionsStop) {
  const struct {
    std::vector<std::string> words;
    OptionsEnd end;
    std::string shown;
  } cases[] = {
      {{"--font=a.ttf", "--font", "b.psf", "D"}, OptionsEnd::AtDoubleDash, "--font=a.ttf --font=b.psf | D"},
      {{"-h", "--help"}, OptionsEnd::AtDoubleDash, "--help --help |"},
      {{"-ccp850", "-c", "latin1", "--tekenset=utf-8", "--tekenset", "x"}, OptionsEnd::AtDoubleDash,
       "-c=cp850 -c=latin1 -c=utf-8 -c=x |"},
      {{"-c=x"}, OptionsEnd::AtDoubleDash, "-c==x |"},         // a short value is all that follows
      {{"--font", "--window"}, OptionsEnd::AtDoubleDash, "--font=--window |"},  // a value is the next word
      {{"--tekenset="}, OptionsEnd::AtDoubleDash, "-c= |"},
      {{"--font"}, OptionsEnd::AtDoubleDash, "--font! |"},
      {{"--window=ja", "-hx", "--fonts", "-x", "--windo"}, OptionsEnd::AtDoubleDash,
       "?--window=ja ?-hx ?--fonts ?-x ?--windo |"},
      {{"D", "--window", "-", "--", "--help", "-c"}, OptionsEnd::AtDoubleDash, "--window | D - --help -c"},
      {{"-c", "x", "-", "--help"}, OptionsEnd::AtFirstOperand, "-c=x | - --help"},
      {{"--window", "--", "-x"}, OptionsEnd::AtFirstOperand, "--window | -x"},
      {{"-x", "A"}, OptionsEnd::AtFirstOperand, "?-x | A"},
      {{"--window", "--font=f", "-c", "x", "A"}, OptionsEnd::AtFirstStranger, "--window --font=f -c=x | A"},
      {{"--window", "-z", "--font=f"}, OptionsEnd::AtFirstStranger, "--window | -z --font=f"},
      {{"--window", "--", "-x"}, OptionsEnd::AtFirstStranger, "--window | -- -x"},
      {{}, OptionsEnd::AtDoubleDash, "|"},
  };
  for (const auto& c : cases) {
    std::string words;
    for (const std::string& word : c.words) words += word + " ";
    EXPECT_EQ(Shown(ReadOptions(c.words, kRules, c.end)), c.shown) << words;
  }
}

TEST(OptionReader, TellsTheLastGivenAndTheFirstWrong) {
  const OptionCall call = ReadOptions({"--font=a", "-y", "--font", "b", "-c"}, kRules, OptionsEnd::AtDoubleDash);
  ASSERT_NE(call.Last("--font"), nullptr);
  EXPECT_EQ(call.Last("--font")->value, "b");
  EXPECT_FALSE(call.Has("--help"));
  ASSERT_NE(call.FirstWrong(), nullptr);
  EXPECT_EQ(call.FirstWrong()->word, "-y");
  EXPECT_EQ(ReadOptions({"--font"}, kRules, OptionsEnd::AtDoubleDash).FirstWrong()->word, "--font");
  EXPECT_EQ(ReadOptions({"-h", "A"}, kRules, OptionsEnd::AtDoubleDash).FirstWrong(), nullptr);
}

TEST(OptionReader, HandsKnownOptionsOnAsWordsThatReadTheSame) {
  const std::vector<std::string> words = {"--window", "--font", "", "-c", "", "-h", "-q", "--tekenset=x y"};
  const OptionCall call = ReadOptions(words, kRules, OptionsEnd::AtDoubleDash);
  const std::vector<std::string> again = OptionWords(call.options);
  EXPECT_EQ(again, (std::vector<std::string>{"--window", "--font=", "-c", "", "--help", "-c", "x y"}));
  EXPECT_EQ(Shown(ReadOptions(again, kRules, OptionsEnd::AtDoubleDash)), "--window --font= -c= --help -c=x y |");
}

}  // namespace
}  // namespace platform
