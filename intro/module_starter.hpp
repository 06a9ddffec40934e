// What runs the menu module in the intro's place, injectable so that the
// sequence runs to its very end in a test. The real starter executes the
// module file; a test's starter records the path and ends the run.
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

}  // namespace intro
