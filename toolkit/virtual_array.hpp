// A disk-backed array of fixed-size elements: rows x columns elements held in
// pages, as many pages in memory as the RAM budget allows (and at most 90 % of
// the memory the system reports available), the rest in a backing file. The
// backing file is created without following a symbolic link, readable by the
// owner only, and locked before it is emptied, so a second array on the same
// path fails instead of destroying the first one's data. It is deleted at
// disposal, and also when a terminating signal ends the process.
//
// Failures never crash, print or stop the program: they leave an error code,
// which ArrayErrorCode returns and clears.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace toolkit {

enum ArrayErrorCodes : int {
  kArrayOk = 0,
  kArrayCannotCreate = 1,  // the backing file cannot be made, or is locked by another array
  kArrayOutOfMemory = 2,
  kArrayCannotWrite = 3,   // disk full, file size limit, I/O error
  kArrayCannotRead = 4,
  kArrayBadIndex = 5,
  kArrayNotCreated = 6,
};

class VirtualArray {
 public:
  VirtualArray();
  ~VirtualArray();  // disposes of the array (deleting its file) if still alive
  VirtualArray(const VirtualArray&) = delete;
  VirtualArray& operator=(const VirtualArray&) = delete;

  struct State;
  std::unique_ptr<State> state;
};

// Creates the array and its backing file; false (and an error code) on failure.
bool ArrayCreate(VirtualArray& array, std::uint32_t rows, std::uint32_t columns,
                 std::size_t elementSize, const std::string& fileName, std::size_t ramBytes);
// Copies element (row, column), indices from 0, into buffer (elementSize bytes).
void ArrayGet(VirtualArray& array, std::uint32_t row, std::uint32_t column, void* buffer);
// Copies elementSize bytes from buffer into element (row, column).
void ArrayPut(VirtualArray& array, std::uint32_t row, std::uint32_t column, const void* buffer);
// Releases the array; deletes the backing file when deleteFile is set.
void ArrayDispose(VirtualArray& array, bool deleteFile);
// Returns the last failure code (0: none) and clears it.
int ArrayErrorCode(VirtualArray& array);

// Bytes of memory the system reports available (MemAvailable).
std::size_t AvailableMemoryBytes();

}  // namespace toolkit
