// A viewer on the headless console with its files in a fresh temporary
// directory: write a text file, start the viewer on it, read the cells.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/headless_console.hpp"
#include "toolkit/toolkit.hpp"
#include "viewer/startup.hpp"
#include "viewer/viewer_state.hpp"

namespace viewer::testing {

// Lines "Regel 1", "Regel 2", ... each ended by CR LF.
inline std::string NumberedLines(int count) {
  std::string text;
  for (int i = 1; i <= count; ++i) text += "Regel " + std::to_string(i) + "\r\n";
  return text;
}

class ViewerTest : public ::testing::Test {
 public:
  explicit ViewerTest(int rows = 25, bool monochrome = false)
      : console(rows, 80, monochrome), tk(console), state(tk), rows_(rows) {
    char pattern[] = "/tmp/tavrex_test_XXXXXX";
    dir = mkdtemp(pattern);
  }
  ~ViewerTest() override {
    if (state.StoreCreated) ShutDown(state);
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
  }

  // Writes bytes into dir/name and returns its path.
  std::string WriteFile(const std::string& name, const std::string& bytes) {
    const std::string path = dir + "/" + name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }

  // Starts the viewer on a file holding bytes, the store's file in dir.
  void Start(const std::string& bytes, const std::string& name = "LEESMIJ.TXT") {
    const std::string path = WriteFile(name, bytes);
    ASSERT_TRUE(StartUp(state, {path, dir + "/"}));
  }

  std::string TempFile() const { return dir + "/TAVREX.TMP"; }
  // Text row r (1-based) of the text area: screen row r + 1, columns 2 .. 79.
  std::string TextRow(int r) const { return console.RowText(r + 1, 2, 79); }
  std::string StatusRow() const { return console.RowText(rows_, 2, 79); }

  platform::HeadlessConsole console;
  toolkit::Toolkit tk;
  ViewerState state;
  std::string dir;

 private:
  int rows_;
};

// The text of a row padded to the width of the text area.
inline std::string Padded(std::string text, size_t width = 78) {
  text.resize(width, ' ');
  return text;
}

}  // namespace viewer::testing
