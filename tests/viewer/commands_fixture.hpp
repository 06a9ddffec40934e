// The viewer fixture for the command tests: the viewer started on a text file
// with every presented frame recorded (what stood on screen while a command
// waited), and a key carried out as the command loop does.
#pragma once

#include <string>
#include <vector>

#include "tests/viewer/viewer_fixture.hpp"
#include "viewer/command_loop.hpp"

namespace viewer::testing {

constexpr int kRows = 25;
constexpr int kColumns = 80;

class CommandsTest : public ViewerTest {
 public:
  void Start(const std::string& bytes, const std::string& name = "LEESMIJ.TXT") {
    ViewerTest::Start(bytes, name);
    console.RecordFrames(true);
  }

  // Carries out one command key; the keys it reads must already be queued.
  void Run(platform::KeyCode key) { ASSERT_FALSE(CarryOutKey(state, key)); }

  // Characters of a row (or part of it) in a presented frame.
  static std::string FrameRow(const std::vector<platform::Cell>& frame, int row, int from = 1,
                              int to = kColumns) {
    std::string text;
    for (int c = from; c <= to; ++c) text.push_back(static_cast<char>(frame[Index(row, c)].ch));
    return text;
  }
  static std::uint8_t FrameAttr(const std::vector<platform::Cell>& frame, int row, int column) {
    return frame[Index(row, column)].attr;
  }
  // The first presented frame from index `from` on that showed text on the
  // status row from column 2; -1 when none did.
  int StatusFrame(const std::string& text, int from = 0) const {
    const auto& frames = console.Frames();
    for (int i = from; i < static_cast<int>(frames.size()); ++i) {
      if (FrameRow(frames[i], kRows, 2, 1 + static_cast<int>(text.size())) == text) return i;
    }
    return -1;
  }
  bool StatusShown(const std::string& text) const { return StatusFrame(text) >= 0; }

 private:
  static std::size_t Index(int row, int column) { return (row - 1) * kColumns + (column - 1); }
};

}  // namespace viewer::testing
