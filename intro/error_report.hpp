// The intro's error numbers, as the compiled programs of the time reported
// them, and the one format of the report: "Error n at pgm-ctr: place", or
// "Error n" alone for numbers from 256 on.
#pragma once

#include <string>

namespace intro {

enum class ErrorNumber : int {
  IllegalCall = 5,       // a position off the screen, a colour or pause out of range
  OutOfMemory = 7,
  FileNotFound = 53,
  DeviceIo = 57,         // a read that failed
  InputPastEnd = 62,     // a line file ended before all its lines were read
  TooManyFiles = 67,
  AccessDenied = 75,
  PathNotFound = 76,
  OtherMachine = 205,    // the module is a program for another machine
  NotAModule = 206,
  ModuleTooLarge = 258,  // the module does not fit into memory
};

// The report's text for number at place.
std::string ErrorReport(ErrorNumber number, int place);

// The error number of an open that failed with errno value error: 53 not
// found, 76 path not found, 75 access refused, 67 too many files, 7 out of memory.
ErrorNumber OpenErrorNumber(int error);

}  // namespace intro
