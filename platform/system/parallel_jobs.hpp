// Jobs run side by side, each in a child process forked from this one (so
// one disk that fails, or takes its tools down, takes nothing else with it,
// and each job's signals and private folder stay its own). A job's standard
// error and output are kept for the caller, not shown, so a progress line
// stays whole and a job can hand back what it found.
// A terminating signal reaches every running job; the run then ends after
// they have, with the signal noted (platform/system/signal_relay).
#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace platform {

struct JobEnd {
  int exitCode = 0;    // the job's, or 128 + the signal that ended it
  std::string output;  // what it wrote on standard output
  std::string errors;  // what it wrote on standard error
};

// Runs job(0) ... job(count - 1), at most width at once, each in a child
// whose exit code is job's return; done(i, end) runs here as each ends, in
// the order they end. False when a terminating signal came (the jobs not
// yet started are not run).
bool RunJobs(std::size_t count, int width, const std::function<int(std::size_t)>& job,
             const std::function<void(std::size_t, const JobEnd&)>& done);

}  // namespace platform
