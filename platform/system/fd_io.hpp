// Reading and writing file descriptors whole: every call here retries an
// interrupted system call and a short transfer, so callers see only "all of
// it", "the end came first" or "it failed". Not for signal handlers (the
// terminal guard has its own writer).
#pragma once

#include <sys/types.h>

#include <cstddef>

namespace platform {

// One read of at most size bytes, retried while interrupted: the bytes read,
// 0 at the end, -1 on an error (errno set).
ssize_t ReadSome(int fd, void* data, std::size_t size);
// Reads until size bytes or the end: the bytes read, or -1 on an error.
ssize_t ReadFully(int fd, void* data, std::size_t size);
// Writes all size bytes; on a descriptor that does not block it waits for
// room. False on an error (errno set) or when nothing more can be written.
bool WriteFully(int fd, const void* data, std::size_t size);
// All size bytes at offset; false on an error or the end of the file.
bool ReadFullyAt(int fd, void* data, std::size_t size, off_t offset);
bool WriteFullyAt(int fd, const void* data, std::size_t size, off_t offset);

}  // namespace platform
