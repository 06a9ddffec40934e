// The stand-in for the PC's printer port. A setting names a path (a device
// or a file, opened for appending once at start and kept open) or "|command"
// (a shell command started for each print job, the job on its standard
// input, its own output sent to /dev/null); none or an empty one means "|lp",
// and then the job is converted from code page 437 to the locale's character
// set, since a spooler prints text in that set (a path or a command of the
// user's gets the exact bytes). A job reports success only when every byte
// reached the printer: a failed write, a command that ends without reading
// all of its input, or one that exits with a failure all count as a failed
// job. SIGPIPE is held back around every write, so a printer going away never
// ends the viewer. A printer that does not take the bytes (a full pipe, a
// command that does not end) is waited for in short slices, asking between
// them whether to go on; giving up ends the command and fails the job.
#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <string_view>

namespace platform {

// Where printed bytes go.
struct PrinterChannel {
  std::string command;  // the shell command when printing through a pipe
  int fd = -1;          // the open device or file, -1 when none (or not openable)
  bool isCommand = true;
  bool toLocale = false;  // convert code page 437 to the locale's character set (the default "|lp")
};

// Sets up channel from a setting (null when there is none); a path is opened
// here, and a path that cannot be opened leaves fd at -1.
void SetUpPrinterChannel(PrinterChannel& channel, const char* setting);
// Closes the channel's open path, if any.
void CloseChannel(PrinterChannel& channel);

// Asked again and again while a job waits for the printer (at least every
// few tens of milliseconds); false gives the job up.
using PrinterWait = std::function<bool()>;

// One print job on a channel: started on construction, fed with Write, ended
// with Finish. After a failure every further call fails at once.
class PrintJob {
 public:
  explicit PrintJob(const PrinterChannel& channel, PrinterWait keepWaiting = {});
  ~PrintJob();  // ends an unfinished job (its command gets the end of its input)
  PrintJob(const PrintJob&) = delete;
  PrintJob& operator=(const PrintJob&) = delete;

  // Sends all of bytes; false when the printer refused them or the job was given up.
  [[nodiscard]] bool Write(std::string_view bytes);
  // Ends the job; for a command, waits for it. False when any part failed.
  [[nodiscard]] bool Finish();
  // True when the job was given up while it waited.
  bool GivenUp() const { return givenUp_; }

 private:
  bool Start(const PrinterChannel& channel);
  bool WriteAll(std::string_view bytes);
  // Waits a slice for room in fd_; false when the job is to stop.
  bool WaitForRoom();
  bool EndCommand();
  bool CommandEnded(int options);
  void StopCommand();

  PrinterWait keepWaiting_;
  void* converter_ = nullptr;  // iconv's descriptor while converting to the locale
  bool failed_ = false;
  bool finished_ = false;
  bool givenUp_ = false;
  int fd_ = -1;        // where the bytes go: the channel's path, or the command's input
  bool isCommand_ = false;
  int pipeRead_ = -1;  // held so that input the command leaves unread can be seen
  pid_t child_ = -1;   // the command, leader of its own process group
  bool reaped_ = false;  // the command has ended and its status is in status_
  int status_ = 0;
};

}  // namespace platform
