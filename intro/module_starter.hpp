// What runs the menu module in the intro's place, injectable so that the
// sequence runs to its very end in a test. On a terminal the starter
// executes the module file; in one process for the whole disk the intro's
// run ends instead and its caller runs what stands in for the module.
#pragma once

#include <string>

#include "platform/pc/console.hpp"

namespace intro {

class ModuleStarter {
 public:
  virtual ~ModuleStarter() = default;
  // Runs the program at path in the intro's place, with no arguments and the
  // same environment (but for the real starter's PATH, see below). Returns
  // only when that failed, with the errno value.
  virtual int Start(const std::string& path) = 0;
};

// Gives the terminal back with the screen left as it stands and executes the
// module, with the intro's own folder in front of PATH (the programs of the
// disk stand side by side); when the execution fails, takes the terminal
// again, so the error report goes on the intro's own screen.
class ExecModuleStarter final : public ModuleStarter {
 public:
  explicit ExecModuleStarter(platform::Console& console) : console_(console) {}
  int Start(const std::string& path) override;

 private:
  platform::Console& console_;
};

// The hand-over inside one process: the intro's run ends at once, with the
// screen as it stands, and IntroMain returns exit code 0 with the module's
// path in handedOverTo; nothing is executed.
class InProcessModuleStarter final : public ModuleStarter {
 public:
  [[noreturn]] int Start(const std::string& path) override;
};

}  // namespace intro
