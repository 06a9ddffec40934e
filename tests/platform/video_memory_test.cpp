// Video memory: rectangle scrolls (content, freed rows, the record the
// presenter takes), clipped fills and rectangle copies.
#include "platform/pc/video_memory.hpp"

#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

// Rows of a grid whose cells are letters, one letter per row.
VideoMemory Lettered(int rows, int columns) {
  VideoMemory video(rows, columns);
  // Rows and columns count from 1 and both corners are inclusive, so row 1 holds 'a' and row 4
  // holds 'd'.
  for (int r = 1; r <= rows; ++r) video.Fill(r, 1, r, columns, {static_cast<std::uint8_t>('a' + r - 1), 0x07});
  return video;
}

std::string Column(const VideoMemory& video, int column) {
  std::string text;
  for (int r = 1; r <= video.Rows(); ++r) text.push_back(static_cast<char>(video.At(r, column).ch));
  return text;
}

TEST(VideoMemory, ScrollMovesRowsInsideTheRectangleOnly) {
  struct Case {
    int count;
    const char* inside;  // column 2 after the scroll of rows 2-5, columns 2-3
  };
  // A positive count moves rows up: 1 brings c, d and e to rows 2-4 and frees row 5. A negative
  // one moves them down, freeing row 2. Counts of 4 and -9 reach or pass the rectangle's four
  // rows, so nothing of it remains.
  const Case cases[] = {{1, "acde.f"}, {2, "ade..f"}, {-1, "a.bcdf"}, {4, "a....f"}, {-9, "a....f"}};
  for (const Case& c : cases) {
    VideoMemory video = Lettered(6, 4);
    ScrollLog log;
    log.Follow(&video);
    video.Scroll(2, 2, 5, 3, c.count, {'.', 0x70});
    EXPECT_EQ(Column(video, 2), c.inside) << c.count;
    EXPECT_EQ(Column(video, 3), c.inside) << c.count;
    EXPECT_EQ(Column(video, 1), "abcdef") << c.count;
    EXPECT_EQ(Column(video, 4), "abcdef") << c.count;
    ASSERT_EQ(log.Records().size(), 1u);
    const ScrollRecord record = log.Records()[0];
    EXPECT_EQ(record.top, 2);
    EXPECT_EQ(record.right, 3);
    // The record keeps the count as asked: -9 stays -9, though only four rows exist.
    EXPECT_EQ(record.count, c.count);
  }
  VideoMemory still = Lettered(3, 3);
  ScrollLog log;
  log.Follow(&still);
  still.Scroll(1, 1, 3, 3, 0, {});
  EXPECT_TRUE(log.Records().empty());
}

TEST(VideoMemory, FillClipsAndCopiesRoundTrip) {
  VideoMemory video = Lettered(4, 5);
  // On this 4 x 5 grid the rectangle is cut to rows 1-4, columns 4-5.
  video.Fill(0, 4, 9, 9, {'#', 0x1F});
  EXPECT_EQ(Column(video, 5), "####");
  EXPECT_EQ(Column(video, 3), "abcd");
  // Two rows of three cells, row by row: index 2 is row 2, column 4, inside the '#' fill.
  const std::vector<Cell> saved = video.CopyOut(2, 2, 3, 4);
  ASSERT_EQ(saved.size(), 6u);
  EXPECT_EQ(saved[0].ch, 'b');
  EXPECT_EQ(saved[2].ch, '#');
  video.Fill(1, 1, 4, 5, {' ', 0x07});
  video.CopyIn(2, 2, 3, 4, saved);
  EXPECT_EQ(Column(video, 2), " bc ");
  EXPECT_EQ(video.At(3, 4).attr, 0x1F);
}

}  // namespace
}  // namespace platform
