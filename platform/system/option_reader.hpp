// The one syntax of every program's command line: "--name=value" or
// "--name value" for a long option with a value, "-xVALUE" or "-x VALUE"
// for a short one, "--" ends the options, "-" alone is a word like a name
// (standard input). A value is the next word whatever it is. Which options
// a program knows is its own table; where its options stop is its own
// choice (OptionsEnd); what an option means, and the messages for what is
// wrong, stay with the program.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// One option a program knows.
struct OptionRule {
  std::string_view name;  // "--font", or "-c" for a short one
  bool takesValue = false;
  std::string_view alias = {};  // another name for the same option ("-h" for "--help")
};

enum class OptionsEnd {
  AtDoubleDash,     // options and operands mixed, until "--" (qel, qel-menu)
  AtFirstOperand,   // the first operand or "--" ends the options (tavrex: its files follow)
  AtFirstStranger,  // the first word the table does not know ends them, "--" too, and stays
};

// One option as the command line gave it.
struct GivenOption {
  std::string_view name;      // the rule's name (never its alias); empty for an unknown option
  std::string word;           // the word as given, for a message
  bool takesValue = false;    // the rule's
  std::string value;          // for a rule with a value
  bool valueMissing = false;  // the last word asked for a value that did not come
};

struct OptionCall {
  std::vector<GivenOption> options;   // in the order given
  std::vector<std::string> operands;  // the other words in order ("--" taken out, but with AtFirstStranger)

  bool Has(std::string_view name) const;
  // The last time name was given (a later one wins), or null.
  const GivenOption* Last(std::string_view name) const;
  // The first option that is unknown or lacks its value, or null.
  const GivenOption* FirstWrong() const;
};

// Reads words (the arguments after the program's name) by rules.
OptionCall ReadOptions(const std::vector<std::string>& words, std::span<const OptionRule> rules, OptionsEnd end);

// Known options as words again ("--name=value", "-xVALUE" or "--name"), to
// hand them over to another program that reads them by the same rules.
std::vector<std::string> OptionWords(const std::vector<GivenOption>& options);

}  // namespace platform
