// A viewer on the headless console for the command tests: a text file in a
// fresh temporary directory, the viewer started on it (its store's file in the
// same directory), a key carried out as the command loop does, and the frames
// the console presented (what stood on screen while a command waited).
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/headless_console.hpp"
#include "toolkit/toolkit.hpp"
#include "viewer/command_loop.hpp"
#include "viewer/startup.hpp"
#include "viewer/viewer_state.hpp"

namespace viewer::testing {

constexpr int kRows = 25;
constexpr int kColumns = 80;

// Lines "Regel 1", "Regel 2", ... each ended by CR LF.
inline std::string NumberedLines(int count) {
  std::string text;
  for (int i = 1; i <= count; ++i) text += "Regel " + std::to_string(i) + "\r\n";
  return text;
}

class CommandsTest : public ::testing::Test {
 public:
  CommandsTest() : console(kRows, kColumns), tk(console), state(tk) {
    char pattern[] = "/tmp/tavrex_commands_XXXXXX";
    dir = mkdtemp(pattern);
  }
  ~CommandsTest() override {
    ShutDown(state);
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
  }

  std::string WriteFile(const std::string& name, const std::string& bytes) {
    const std::string path = dir + "/" + name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
  void Start(const std::string& bytes, const std::string& name = "LEESMIJ.TXT") {
    ASSERT_TRUE(StartUp(state, {WriteFile(name, bytes), dir + "/"}));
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
  // Text row r (1-based) of the text area as it stands now.
  std::string TextRow(int r) const { return console.RowText(r + 1, 2, kColumns - 1); }
  std::string StatusRow() const { return console.RowText(kRows, 2, kColumns - 1); }

  platform::HeadlessConsole console;
  toolkit::Toolkit tk;
  ViewerState state;
  std::string dir;

 private:
  static std::size_t Index(int row, int column) { return (row - 1) * kColumns + (column - 1); }
};

// The text padded with blanks to the width of the text area.
inline std::string Padded(std::string text, std::size_t width = kColumns - 2) {
  text.resize(width, ' ');
  return text;
}

}  // namespace viewer::testing
