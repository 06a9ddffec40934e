// A word is an option when it starts with "-" and is more than "-". A long
// rule matches its name exactly, or its name and "=" with a value after; a
// short rule with a value also matches its name with the value joined on.
#include "platform/system/option_reader.hpp"

namespace platform {

namespace {

bool IsShort(std::string_view name) { return name.size() == 2 && name[0] == '-' && name[1] != '-'; }

// How word matches name: not at all, alone (a value may follow), or with its value in it.
enum class Match { None, Alone, WithValue };

Match MatchName(std::string_view word, std::string_view name, bool takesValue, std::string& value) {
  if (name.empty() || !word.starts_with(name)) return Match::None;
  if (word.size() == name.size()) return Match::Alone;
  if (!takesValue) return Match::None;
  if (IsShort(name)) {
    value = word.substr(name.size());
    return Match::WithValue;
  }
  if (word[name.size()] != '=') return Match::None;
  value = word.substr(name.size() + 1);
  return Match::WithValue;
}

// The rule word names and how; null for a word no rule knows.
const OptionRule* FindRule(std::string_view word, std::span<const OptionRule> rules, Match& match,
                           std::string& value) {
  for (const OptionRule& rule : rules) {
    for (std::string_view name : {rule.name, rule.alias}) {
      match = MatchName(word, name, rule.takesValue, value);
      if (match != Match::None) return &rule;
    }
  }
  return nullptr;
}

bool IsOptionWord(const std::string& word) { return word.size() > 1 && word[0] == '-'; }

}  // namespace

bool OptionCall::Has(std::string_view name) const { return Last(name) != nullptr; }

const GivenOption* OptionCall::Last(std::string_view name) const {
  for (auto it = options.rbegin(); it != options.rend(); ++it) {
    if (it->name == name) return &*it;
  }
  return nullptr;
}

const GivenOption* OptionCall::FirstWrong() const {
  for (const GivenOption& option : options) {
    if (option.name.empty() || option.valueMissing) return &option;
  }
  return nullptr;
}

OptionCall ReadOptions(const std::vector<std::string>& words, std::span<const OptionRule> rules, OptionsEnd end) {
  OptionCall call;
  std::size_t i = 0;
  for (; i < words.size(); ++i) {
    const std::string& word = words[i];
    if (word == "--") {
      if (end != OptionsEnd::AtFirstStranger) ++i;
      break;
    }
    if (!IsOptionWord(word)) {
      if (end != OptionsEnd::AtDoubleDash) break;
      call.operands.push_back(word);
      continue;
    }
    Match match = Match::None;
    GivenOption given;
    given.word = word;
    const OptionRule* rule = FindRule(word, rules, match, given.value);
    if (rule == nullptr && end == OptionsEnd::AtFirstStranger) break;
    if (rule != nullptr) {
      given.name = rule->name;
      given.takesValue = rule->takesValue;
      if (rule->takesValue && match == Match::Alone) {
        given.valueMissing = i + 1 >= words.size();
        if (!given.valueMissing) given.value = words[++i];
      }
    }
    call.options.push_back(std::move(given));
  }
  call.operands.insert(call.operands.end(), words.begin() + static_cast<std::ptrdiff_t>(i), words.end());
  return call;
}

std::vector<std::string> OptionWords(const std::vector<GivenOption>& options) {
  std::vector<std::string> words;
  for (const GivenOption& option : options) {
    if (option.name.empty() || option.valueMissing) continue;
    if (!option.takesValue) {
      words.emplace_back(option.name);
    } else if (IsShort(option.name)) {
      // Apart, so that an empty value stays a value.
      words.emplace_back(option.name);
      words.push_back(option.value);
    } else {
      words.push_back(std::string(option.name) + "=" + option.value);
    }
  }
  return words;
}

}  // namespace platform
