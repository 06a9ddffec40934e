// A viewer on the headless console with its files in a fresh temporary
// directory: write a text file, start the viewer on it, read the cells, or
// see how a part that ends the run ended it.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/pc/headless_console.hpp"
#include "reading/text_source.hpp"
#include "tests/support/program_end.hpp"
#include "tests/support/scratch_dir.hpp"
#include "tests/support/text_files.hpp"
#include "toolkit/toolkit.hpp"
#include "toolkit/virtual_array.hpp"
#include "viewer/load_file.hpp"
#include "viewer/shut_down.hpp"
#include "viewer/startup.hpp"
#include "viewer/viewer_state.hpp"

namespace viewer {
using test_support::NumberedLines;
}  // namespace viewer

namespace viewer::testing {

class ViewerTest : public ::testing::Test {
 public:
  explicit ViewerTest(int rows = 25, bool monochrome = false)
      : console(rows, 80, monochrome), tk(console), state(tk), rows_(rows) {}
  ~ViewerTest() override {
    if (state.StoreCreated) ShutDown(state);
  }

  // Starts the viewer on a file holding bytes, the store's file in dir.
  void Start(const std::string& bytes, const std::string& name = "LEESMIJ.TXT") {
    const std::string path = scratch.Write(name, bytes);
    ASSERT_TRUE(StartUp(state, {path, dir + "/"}));
  }

  // Loads the file at path after start-up, as the N command does once it has found it.
  void Load(const std::string& path) {
    reading::TextSource source;
    ASSERT_EQ(reading::OpenText(path, source), reading::OpenOutcome::Opened) << path;
    LoadText(state, source);
  }

  // How a part of the viewer that ends the run went: the outcome, and the
  // status row as it stood at the last wait for a key (each answered by a
  // key), a fatal error's own.
  struct End {
    platform::ProgramOutcome outcome;
    std::string statusRow;
  };
  End EndOf(const std::function<void()>& body) {
    End end;
    console.onIdle = [&end](platform::HeadlessConsole& c) {
      end.statusRow = c.RowText(c.Video().Rows(), 2, 79);
      c.PushKey('x');
    };
    end.outcome = test_support::RunToEnd(body);
    console.onIdle = nullptr;
    return end;
  }

  // The store's nameless backing file is open (it is never seen in a directory).
  bool StoreOpen() const { return state.StoreCreated && toolkit::ArrayBackingFd(state.Store) >= 0; }
  // Text row r (1-based) of the text area: screen row r + 1, columns 2 .. 79.
  std::string TextRow(int r) const { return console.RowText(r + 1, 2, 79); }
  std::string StatusRow() const { return console.RowText(rows_, 2, 79); }

  test_support::ScratchDir scratch;
  const std::string dir = scratch.Path();
  platform::HeadlessConsole console;
  toolkit::Toolkit tk;
  ViewerState state;

 private:
  int rows_;
};

// The text of a row padded to the width of the text area.
inline std::string Padded(std::string text, size_t width = 78) {
  text.resize(width, ' ');
  return text;
}

}  // namespace viewer::testing
