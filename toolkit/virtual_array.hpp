// A disk-backed array of fixed-size elements: rows x columns elements held in
// pages, as many pages in memory as the RAM budget allows (and at most 90 % of
// the memory the system reports available), the rest in a backing file. The
// backing file is private and has no name (toolkit/private_file.hpp): any
// number of arrays live side by side in one directory, nothing anyone put
// there is touched, and the file is gone with the array, or with the process
// however it ends.
//
// Failures never crash, print or stop the program: they leave an error code,
// which ArrayErrorCode returns and clears. After any failed read or write the
// array stays consistent: a page whose write-back failed stays in memory, a
// page whose read failed is simply not in memory, and every later call either
// works or reports its own error.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include <sys/types.h>

namespace toolkit {

enum ArrayErrorCodes : int {
  kArrayOk = 0,
  kArrayCannotCreate = 1,  // the sizes cannot be represented, or the directory cannot hold the backing file
  kArrayOutOfMemory = 2,
  kArrayCannotWrite = 3,   // disk full, file size limit, I/O error
  kArrayCannotRead = 4,
  kArrayBadIndex = 5,
  kArrayNotCreated = 6,
};

class VirtualArray {
 public:
  VirtualArray();
  ~VirtualArray();  // disposes of the array if still alive
  VirtualArray(const VirtualArray&) = delete;
  VirtualArray& operator=(const VirtualArray&) = delete;

  struct State;
  std::unique_ptr<State> state;
};

// Creates the array with its backing file in directory (empty: the current
// one); false (and an error code) on failure.
bool ArrayCreate(VirtualArray& array, std::uint32_t rows, std::uint32_t columns,
                 std::size_t elementSize, const std::string& directory, std::size_t ramBytes);
// Copies element (row, column), indices from 0, into buffer (elementSize bytes).
void ArrayGet(VirtualArray& array, std::uint32_t row, std::uint32_t column, void* buffer);
// Copies elementSize bytes from buffer into element (row, column).
void ArrayPut(VirtualArray& array, std::uint32_t row, std::uint32_t column, const void* buffer);
// Releases the array and its backing file.
void ArrayDispose(VirtualArray& array);
// Returns the last failure code (0: none) and clears it.
int ArrayErrorCode(VirtualArray& array);

// How pages move to and from the backing file: whole transfers at an offset,
// false on failure. Tests replace them to make any one transfer fail.
struct ArrayTransfers {
  std::function<bool(int fd, void* data, std::size_t size, off_t offset)> Read;
  std::function<bool(int fd, const void* data, std::size_t size, off_t offset)> Write;
};
// Replaces the transfers of a created array (an empty function keeps the default).
void ArraySetTransfers(VirtualArray& array, ArrayTransfers transfers);
// The backing file's descriptor, -1 when there is none (for tests).
int ArrayBackingFd(const VirtualArray& array);

// Bytes of memory the system reports available: MemAvailable of the kernel's
// memory report (meminfo names it; tests give their own), else the free pages.
std::size_t AvailableMemoryBytes(const std::string& meminfo = "/proc/meminfo");
// The RAM budget for the pages of an array whose owner asks for no other:
// half the memory available, so the program and the system keep the rest.
std::size_t DefaultRamBudget(const std::string& meminfo = "/proc/meminfo");

}  // namespace toolkit
