// The stand-in for the PC's printer port. A setting names a path (a device
// or a file, opened for appending once at start and kept open) or "|command"
// (a shell command started for each print job, the job on its standard
// input, its own output sent to /dev/null); none or an empty one means "|lp". A job reports success only when every byte reached the printer: a
// failed write, a command that ends without reading all of its input, or one
// that exits with a failure all count as a failed job. SIGPIPE is held back
// around every write, so a printer going away never ends the viewer.
#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>

namespace platform {

// Where printed bytes go.
struct PrinterChannel {
  std::string Command;  // the shell command when printing through a pipe
  int Fd = -1;          // the open device or file, -1 when none (or not openable)
  bool IsCommand = true;
};

// Sets up channel from a setting (null when there is none); a path is opened
// here, and a path that cannot be opened leaves Fd at -1.
void SetUpPrinterChannel(PrinterChannel& channel, const char* setting);
// Closes the channel's open path, if any.
void CloseChannel(PrinterChannel& channel);

// One print job on a channel: started on construction, fed with Write, ended
// with Finish. After a failure every further call fails at once.
class PrintJob {
 public:
  explicit PrintJob(const PrinterChannel& channel);
  ~PrintJob();  // ends an unfinished job (its command gets the end of its input)
  PrintJob(const PrintJob&) = delete;
  PrintJob& operator=(const PrintJob&) = delete;

  // Sends all of bytes; false when the printer refused them.
  [[nodiscard]] bool Write(std::string_view bytes);
  // Ends the job; for a command, waits for it. False when any part failed.
  [[nodiscard]] bool Finish();

 private:
  bool Start(const PrinterChannel& channel);
  bool WriteToPipe(std::string_view bytes);
  bool EndCommand();

  bool failed_ = false;
  bool finished_ = false;
  int fd_ = -1;        // where the bytes go: the channel's path, or the command's input
  bool isCommand_ = false;
  int pipeRead_ = -1;  // held so that input the command leaves unread can be seen
  pid_t child_ = -1;
  bool reaped_ = false;  // the command has ended and its status is in status_
  int status_ = 0;
};

}  // namespace platform
