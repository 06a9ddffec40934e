// The virtual array against a real backing file in a scratch directory.
#include "toolkit/virtual_array.hpp"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "tests/support/scratch_dir.hpp"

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

bool Exists(const std::string& path) {
  struct stat st {};
  return lstat(path.c_str(), &st) == 0;
}

class VirtualArrayTest : public ::testing::Test {
 protected:
  test_support::ScratchDir scratch;
  const std::string dir = scratch.Path();
  const std::string path = scratch.File("TAVREX.TMP");
};

TEST_F(VirtualArrayTest, RandomOrderRoundTripUnderEveryBudget) {
  for (std::size_t budget : {std::size_t{0}, kOnePage, std::size_t{64} << 20}) {
    SCOPED_TRACE("budget " + std::to_string(budget));
    VirtualArray array;
    ASSERT_TRUE(ArrayCreate(array, kLines, 1, kElement, path, budget));
    ASSERT_TRUE(Exists(path));
    struct stat st {};
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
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
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    if (budget < kLines * kElement) {
      EXPECT_GT(st.st_size, 0) << "pages went to the file";
    }
    ArrayDispose(array, true);
    EXPECT_FALSE(Exists(path));
    EXPECT_EQ(ArrayErrorCode(array), kArrayOk);
  }
}

TEST_F(VirtualArrayTest, RowsAndColumnsAreDistinctElements) {
  VirtualArray array;
  ASSERT_TRUE(ArrayCreate(array, 300, 7, 3, path, 0));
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
  ASSERT_TRUE(ArrayCreate(array, 10, 1, kElement, path, 0));
  ArrayGet(array, 3, 0, buffer.data());  // never written: zeros
  EXPECT_EQ(buffer, std::vector<std::uint8_t>(kElement, 0));
  ArrayPut(array, 10, 0, buffer.data());
  EXPECT_EQ(ArrayErrorCode(array), kArrayBadIndex);
  ArrayGet(array, 0, 1, buffer.data());
  EXPECT_EQ(ArrayErrorCode(array), kArrayBadIndex);
  EXPECT_EQ(ArrayErrorCode(array), kArrayOk);
  EXPECT_FALSE(ArrayCreate(array, 0, 1, kElement, path, 0));
  EXPECT_EQ(ArrayErrorCode(array), kArrayCannotCreate);
  EXPECT_FALSE(Exists(path)) << "the earlier array was disposed of";
  VirtualArray noFile;
  EXPECT_FALSE(ArrayCreate(noFile, 10, 1, kElement, dir + "/missing/dir/TAVREX.TMP", 0));
  EXPECT_EQ(ArrayErrorCode(noFile), kArrayCannotCreate);
}

TEST_F(VirtualArrayTest, RefusesSymlinksAndOtherNonFilesLeavingThemAlone) {
  const std::string target = dir + "/precious";
  std::ofstream(target) << "keep me";
  ASSERT_EQ(symlink(target.c_str(), path.c_str()), 0);
  VirtualArray array;
  EXPECT_FALSE(ArrayCreate(array, kLines, 1, kElement, path, 0));
  EXPECT_EQ(ArrayErrorCode(array), kArrayCannotCreate);
  std::string content;
  std::getline(std::ifstream(target), content);
  EXPECT_EQ(content, "keep me");

  const std::string fifo = dir + "/fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  EXPECT_FALSE(ArrayCreate(array, kLines, 1, kElement, fifo, 0));
  EXPECT_FALSE(ArrayCreate(array, kLines, 1, kElement, dir, 0));
  EXPECT_TRUE(Exists(fifo));
  EXPECT_TRUE(Exists(path));
}

TEST_F(VirtualArrayTest, SecondArrayOnALockedPathFailsAndTheFirstKeepsItsData) {
  VirtualArray first;
  ASSERT_TRUE(ArrayCreate(first, kLines, 1, kElement, path, kOnePage));
  for (std::uint32_t i = 0; i < kLines; ++i) ArrayPut(first, i, 0, Element(i).data());
  ASSERT_EQ(ArrayErrorCode(first), kArrayOk);

  {
    VirtualArray second;
    EXPECT_FALSE(ArrayCreate(second, kLines, 1, kElement, path, kOnePage));
    EXPECT_EQ(ArrayErrorCode(second), kArrayCannotCreate);
  }
  EXPECT_TRUE(Exists(path));

  std::vector<std::uint8_t> got(kElement);
  for (std::uint32_t i : Shuffled(kLines, 3)) {
    ArrayGet(first, i, 0, got.data());
    ASSERT_EQ(got, Element(i)) << i;
  }
  EXPECT_EQ(ArrayErrorCode(first), kArrayOk);
}

TEST_F(VirtualArrayTest, DisposeWithoutDeletingKeepsTheFileWithItsData) {
  VirtualArray array;
  ASSERT_TRUE(ArrayCreate(array, 1000, 1, kElement, path, std::size_t{1} << 20));
  for (std::uint32_t i = 0; i < 1000; ++i) ArrayPut(array, i, 0, Element(i).data());
  ArrayDispose(array, false);
  EXPECT_EQ(ArrayErrorCode(array), kArrayOk);
  struct stat st {};
  ASSERT_EQ(stat(path.c_str(), &st), 0);
  EXPECT_EQ(static_cast<std::size_t>(st.st_size), 1000 * kElement);
}

// Fills an array under a small file size limit; the exit code tells what went wrong.
[[noreturn]] void FillUnderFileSizeLimit(const std::string& path) {
  std::signal(SIGXFSZ, SIG_IGN);
  const rlimit limit{256 * 1024, 256 * 1024};
  setrlimit(RLIMIT_FSIZE, &limit);
  VirtualArray array;
  if (!ArrayCreate(array, kLines, 1, kElement, path, 0)) std::_Exit(2);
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
  ArrayDispose(array, true);
  std::_Exit(Exists(path) ? 7 : 0);
}

TEST_F(VirtualArrayTest, AFileSizeLimitGivesAnErrorCodeAndLosesNothingInMemory) {
  // In a child process, so the limit stays there.
  EXPECT_EXIT(FillUnderFileSizeLimit(path), ::testing::ExitedWithCode(0), "");
}

TEST(AvailableMemory, ReportsSomething) { EXPECT_GT(AvailableMemoryBytes(), 0u); }

}  // namespace
}  // namespace toolkit
