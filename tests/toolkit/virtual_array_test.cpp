// The virtual array against a real backing file in a scratch directory.
#include "toolkit/virtual_array.hpp"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "platform/system/fd_io.hpp"
#include "tests/support/scratch_dir.hpp"
#include "toolkit/private_file.hpp"

namespace toolkit {
namespace {

constexpr std::uint32_t kLines = 64000;
constexpr std::size_t kElement = 129;
constexpr std::size_t kOnePage = 64 * 1024;

// The element content for index i: a length byte and a pattern unique to i.
std::vector<std::uint8_t> Element(std::uint32_t i) {
  std::vector<std::uint8_t> e(kElement);
  e[0] = static_cast<std::uint8_t>(i % 129);
  for (std::size_t k = 1; k < kElement; ++k) e[k] = static_cast<std::uint8_t>((i * 31 + k * 7) ^ (i >> 8));
  return e;
}

std::vector<std::uint32_t> Shuffled(std::uint32_t n, unsigned seed) {
  std::vector<std::uint32_t> order(n);
  std::iota(order.begin(), order.end(), 0u);
  std::shuffle(order.begin(), order.end(), std::mt19937(seed));
  return order;
}

// The entries of a directory, sorted.
std::vector<std::string> Entries(const std::string& dir) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

class VirtualArrayTest : public ::testing::Test {
 protected:
  test_support::ScratchDir scratch;
  const std::string dir = scratch.Path();
};

TEST_F(VirtualArrayTest, RandomOrderRoundTripUnderEveryBudget) {
  for (std::size_t budget : {std::size_t{0}, kOnePage, std::size_t{64} << 20}) {
    SCOPED_TRACE("budget " + std::to_string(budget));
    VirtualArray array;
    ASSERT_TRUE(ArrayCreate(array, kLines, 1, kElement, dir, budget));
    // A private file without a name: nothing shows in the directory.
    struct stat st {};
    ASSERT_EQ(fstat(ArrayBackingFd(array), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(st.st_nlink, 0u);
    for (std::uint32_t i : Shuffled(kLines, 1)) {
      ArrayPut(array, i, 0, Element(i).data());
      ASSERT_EQ(ArrayErrorCode(array), kArrayOk) << i;
    }
    std::vector<std::uint8_t> got(kElement);
    for (std::uint32_t i : Shuffled(kLines, 2)) {
      ArrayGet(array, i, 0, got.data());
      ASSERT_EQ(ArrayErrorCode(array), kArrayOk) << i;
      ASSERT_EQ(got, Element(i)) << i;
    }
    ASSERT_EQ(fstat(ArrayBackingFd(array), &st), 0);
    if (budget < kLines * kElement) {
      EXPECT_GT(st.st_size, 0) << "pages went to the file";
    }
    EXPECT_EQ(Entries(dir), std::vector<std::string>{});
    ArrayDispose(array);
    EXPECT_EQ(ArrayBackingFd(array), -1);
    EXPECT_EQ(ArrayErrorCode(array), kArrayOk);
  }
}

TEST_F(VirtualArrayTest, RowsAndColumnsAreDistinctElements) {
  VirtualArray array;
  ASSERT_TRUE(ArrayCreate(array, 300, 7, 3, dir, 0));
  for (std::uint32_t r = 0; r < 300; ++r) {
    for (std::uint32_t c = 0; c < 7; ++c) {
      const std::uint8_t v[3] = {static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(r >> 8),
                                 static_cast<std::uint8_t>(c)};
      ArrayPut(array, r, c, v);
    }
  }
  std::uint8_t v[3];
  ArrayGet(array, 299, 6, v);
  EXPECT_EQ((std::vector<int>{v[0], v[1], v[2]}), (std::vector<int>{299 & 0xFF, 1, 6}));
  ArrayGet(array, 0, 3, v);
  EXPECT_EQ((std::vector<int>{v[0], v[1], v[2]}), (std::vector<int>{0, 0, 3}));
  EXPECT_EQ(ArrayErrorCode(array), kArrayOk);
}

TEST_F(VirtualArrayTest, ErrorCodesForBadUseAreReadOnce) {
  VirtualArray never;
  std::vector<std::uint8_t> buffer(kElement, 0xAA);
  ArrayGet(never, 0, 0, buffer.data());
  EXPECT_EQ(ArrayErrorCode(never), kArrayNotCreated);
  EXPECT_EQ(ArrayErrorCode(never), kArrayOk);

  VirtualArray array;
  ASSERT_TRUE(ArrayCreate(array, 10, 1, kElement, dir, 0));
  ArrayGet(array, 3, 0, buffer.data());  // never written: zeros
  EXPECT_EQ(buffer, std::vector<std::uint8_t>(kElement, 0));
  ArrayPut(array, 10, 0, buffer.data());
  EXPECT_EQ(ArrayErrorCode(array), kArrayBadIndex);
  ArrayGet(array, 0, 1, buffer.data());
  EXPECT_EQ(ArrayErrorCode(array), kArrayBadIndex);
  EXPECT_EQ(ArrayErrorCode(array), kArrayOk);
  EXPECT_FALSE(ArrayCreate(array, 0, 1, kElement, dir, 0));
  EXPECT_EQ(ArrayErrorCode(array), kArrayCannotCreate);
  // A directory that cannot hold the file: missing, or a file system that refuses it.
  for (const std::string& where : {dir + "/missing/dir", std::string("/proc")}) {
    VirtualArray noFile;
    EXPECT_FALSE(ArrayCreate(noFile, 10, 1, kElement, where, 0)) << where;
    EXPECT_EQ(ArrayErrorCode(noFile), kArrayCannotCreate) << where;
  }
}

TEST_F(VirtualArrayTest, TwoArraysInOneDirectoryKeepTheirOwnData) {
  VirtualArray first, second;
  ASSERT_TRUE(ArrayCreate(first, kLines, 1, kElement, dir, kOnePage));
  ASSERT_TRUE(ArrayCreate(second, kLines, 1, kElement, dir, kOnePage));
  std::vector<std::uint8_t> other(kElement);
  for (std::uint32_t i = 0; i < kLines; ++i) {
    ArrayPut(first, i, 0, Element(i).data());
    other = Element(i + 1);
    ArrayPut(second, i, 0, other.data());
  }
  ASSERT_EQ(ArrayErrorCode(first), kArrayOk);
  ASSERT_EQ(ArrayErrorCode(second), kArrayOk);
  std::vector<std::uint8_t> got(kElement);
  for (std::uint32_t i : Shuffled(kLines, 3)) {
    ArrayGet(first, i, 0, got.data());
    ASSERT_EQ(got, Element(i)) << i;
    ArrayGet(second, i, 0, got.data());
    ASSERT_EQ(got, Element(i + 1)) << i;
  }
  EXPECT_EQ(ArrayErrorCode(first), kArrayOk);
  EXPECT_EQ(ArrayErrorCode(second), kArrayOk);
}

// Whatever stands in the directory under the old name, or any name, stays
// as it was: a hard link to another file, a file open to everyone, a symbolic
// link, a FIFO (which would hang an open).
TEST_F(VirtualArrayTest, NothingPreparedInTheDirectoryIsOpened) {
  const std::string precious = scratch.Write("precious", "keep me", 0600);
  ASSERT_EQ(link(precious.c_str(), scratch.File("TAVREX.TMP").c_str()), 0);
  scratch.Write("open.tmp", "anyone's", 0666);
  ASSERT_EQ(symlink(precious.c_str(), scratch.File("link.tmp").c_str()), 0);
  ASSERT_EQ(mkfifo(scratch.File("fifo.tmp").c_str(), 0666), 0);
  const std::vector<std::string> before = Entries(dir);
  {
    VirtualArray array;
    ASSERT_TRUE(ArrayCreate(array, kLines, 1, kElement, dir, kOnePage));
    for (std::uint32_t i = 0; i < kLines; ++i) ArrayPut(array, i, 0, Element(i).data());
    ASSERT_EQ(ArrayErrorCode(array), kArrayOk);
  }
  EXPECT_EQ(Entries(dir), before);
  EXPECT_EQ(scratch.Read("precious"), "keep me");
  EXPECT_EQ(scratch.Read("open.tmp"), "anyone's");
  struct stat st {};
  ASSERT_EQ(stat(precious.c_str(), &st), 0);
  EXPECT_EQ(st.st_nlink, 2u);
}

// The put, put, get, truncate, get, get that once wrote before a buffer: a
// frame given up for a failed read must hold no page afterwards.
TEST_F(VirtualArrayTest, AFailedReadLeavesTheArrayConsistent) {
  constexpr std::size_t kBig = 4096;  // 16 elements to a page
  VirtualArray array;
  ASSERT_TRUE(ArrayCreate(array, 64, 1, kBig, dir, kOnePage));  // one frame
  std::vector<std::uint8_t> page0(kBig, 0x11), page1(kBig, 0x22), got(kBig);
  ArrayPut(array, 0, 0, page0.data());
  ArrayPut(array, 16, 0, page1.data());
  ArrayGet(array, 0, 0, got.data());
  ASSERT_EQ(ArrayErrorCode(array), kArrayOk);
  ASSERT_EQ(ftruncate(ArrayBackingFd(array), 0), 0);
  ArrayGet(array, 16, 0, got.data());
  EXPECT_EQ(ArrayErrorCode(array), kArrayCannotRead);
  ArrayGet(array, 0, 0, got.data());  // its page is gone from the file too
  EXPECT_EQ(ArrayErrorCode(array), kArrayCannotRead);
  // A page never written out still works, and so does a put to it.
  std::vector<std::uint8_t> page2(kBig, 0x33);
  ArrayPut(array, 32, 0, page2.data());
  ArrayGet(array, 32, 0, got.data());
  EXPECT_EQ(ArrayErrorCode(array), kArrayOk);
  EXPECT_EQ(got, page2);
}

// One run of a workload over five pages with two frames, in which the
// transfer number failAt of the given kind (read or write) fails once. Each
// call that reports an error is made again and must then work; at the end
// every element holds what was last put into it. Returns the transfers made.
struct Transfers {
  int reads = 0, writes = 0;
};

Transfers RunWithOneFailure(const std::string& dir, bool failRead, int failAt) {
  constexpr std::size_t kSize = 1024;  // 64 elements to a page
  constexpr std::uint32_t kRows = 5 * 64;
  VirtualArray array;
  EXPECT_TRUE(ArrayCreate(array, kRows, 1, kSize, dir, 2 * kOnePage));
  Transfers count;
  ArraySetTransfers(array, {
      [&](int fd, void* data, std::size_t size, off_t offset) {
        if (failRead && count.reads++ == failAt) return false;
        if (!failRead) ++count.reads;
        return platform::ReadFullyAt(fd, data, size, offset);
      },
      [&](int fd, const void* data, std::size_t size, off_t offset) {
        if (!failRead && count.writes++ == failAt) return false;
        if (failRead) ++count.writes;
        return platform::WriteFullyAt(fd, data, size, offset);
      }});
  std::vector<int> version(kRows, 0);
  auto content = [&](std::uint32_t row) {
    return std::vector<std::uint8_t>(kSize, static_cast<std::uint8_t>(row * 7 + version[row]));
  };
  std::vector<std::uint8_t> got(kSize);
  auto put = [&](std::uint32_t row) {
    ++version[row];
    for (int attempt = 0; attempt < 2; ++attempt) {
      ArrayPut(array, row, 0, content(row).data());
      const int code = ArrayErrorCode(array);
      if (code == kArrayOk) return;
      EXPECT_EQ(attempt, 0) << "row " << row << " failed twice";
      EXPECT_TRUE(code == kArrayCannotRead || code == kArrayCannotWrite) << code;
    }
  };
  auto get = [&](std::uint32_t row) {
    for (int attempt = 0; attempt < 2; ++attempt) {
      ArrayGet(array, row, 0, got.data());
      const int code = ArrayErrorCode(array);
      if (code == kArrayOk) {
        EXPECT_EQ(got, content(row)) << "row " << row;
        return;
      }
      EXPECT_EQ(attempt, 0) << "row " << row << " failed twice";
      EXPECT_EQ(code, failRead ? kArrayCannotRead : kArrayCannotWrite);
    }
  };
  for (std::uint32_t r = 0; r < kRows; ++r) put(r);
  for (std::uint32_t r = kRows; r-- > 0;) get(r);
  for (std::uint32_t k = 0; k < kRows; k += 3) put((k * 37) % kRows);
  for (std::uint32_t r = 0; r < kRows; r += 5) get(r);
  for (std::uint32_t r = 0; r < kRows; ++r) get(r);
  return count;
}

TEST_F(VirtualArrayTest, EveryReadAndEveryWriteMayFailOnceAndTheArrayGoesOn) {
  const Transfers clean = RunWithOneFailure(dir, true, -1);
  ASSERT_GT(clean.reads, 5);
  ASSERT_GT(clean.writes, 5);
  for (int k = 0; k < clean.reads; ++k) {
    SCOPED_TRACE("read " + std::to_string(k) + " fails");
    RunWithOneFailure(dir, true, k);
  }
  for (int k = 0; k < clean.writes; ++k) {
    SCOPED_TRACE("write " + std::to_string(k) + " fails");
    RunWithOneFailure(dir, false, k);
  }
}

TEST(NamelessFile, EitherWayPrivateNamelessAndOnlyWhereTheDirectoryCanHoldIt) {
  for (NamelessWay way : {NamelessWay::Any, NamelessWay::UniqueName}) {
    SCOPED_TRACE(way == NamelessWay::Any ? "any" : "unique name");
    test_support::ScratchDir scratch;
    const int fd = OpenNamelessFile(scratch.Path(), way);
    ASSERT_GE(fd, 0);
    struct stat st {};
    ASSERT_EQ(fstat(fd, &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(st.st_nlink, 0u);
    EXPECT_EQ(write(fd, "abc", 3), 3);
    EXPECT_EQ(Entries(scratch.Path()), std::vector<std::string>{});
    close(fd);
    EXPECT_LT(OpenNamelessFile(scratch.File("missing"), way), 0);
    EXPECT_LT(OpenNamelessFile("/proc", way), 0);  // even for root
  }
}

// Fills an array under a small file size limit; the exit code tells what went wrong.
[[noreturn]] void FillUnderFileSizeLimit(const std::string& dir) {
  std::signal(SIGXFSZ, SIG_IGN);
  const rlimit limit{256 * 1024, 256 * 1024};
  setrlimit(RLIMIT_FSIZE, &limit);
  VirtualArray array;
  if (!ArrayCreate(array, kLines, 1, kElement, dir, 0)) std::_Exit(2);
  std::uint32_t failedAt = kLines;
  for (std::uint32_t i = 0; i < kLines && failedAt == kLines; ++i) {
    ArrayPut(array, i, 0, Element(i).data());
    if (ArrayErrorCode(array) != kArrayOk) failedAt = i;
  }
  if (failedAt == kLines) std::_Exit(3);
  if (ArrayErrorCode(array) != kArrayOk) std::_Exit(4);
  // The page filled last is still in memory, whole.
  std::vector<std::uint8_t> got(kElement);
  ArrayGet(array, failedAt - 1, 0, got.data());
  if (ArrayErrorCode(array) != kArrayOk || got != Element(failedAt - 1)) std::_Exit(5);
  ArrayGet(array, 0, 0, got.data());  // needs that frame: the write-back fails again
  if (ArrayErrorCode(array) != kArrayCannotWrite) std::_Exit(6);
  ArrayDispose(array);
  std::_Exit(0);
}

TEST_F(VirtualArrayTest, AFileSizeLimitGivesAnErrorCodeAndLosesNothingInMemory) {
  // In a child process, so the limit stays there.
  EXPECT_EXIT(FillUnderFileSizeLimit(dir), ::testing::ExitedWithCode(0), "");
}

TEST(AvailableMemory, IsTheKernelsMemAvailableAndTheDefaultBudgetHalfOfIt) {
  test_support::ScratchDir scratch;
  const std::string meminfo = scratch.Write("meminfo",
                                            "MemTotal:        8000000 kB\n"
                                            "MemFree:          200000 kB\n"
                                            "MemAvailable:    1000000 kB\n"
                                            "Buffers:           50000 kB\n");
  EXPECT_EQ(AvailableMemoryBytes(meminfo), 1024000000u);
  EXPECT_EQ(DefaultRamBudget(meminfo), 512000000u);
  // Without the kernel's word (an old kernel, a web page), the system's count.
  EXPECT_GT(AvailableMemoryBytes(scratch.Write("old", "MemTotal: 8000000 kB\nMemFree: 200000 kB")), 0u);
  EXPECT_GT(AvailableMemoryBytes(scratch.File("weg")), 0u);
}

}  // namespace
}  // namespace toolkit
