// The art view on the headless console: the screen held cell by cell
// against the picture's canvas after each key (rows, pages, the ends, a wide
// picture's columns), the status line with SAUCE's title and maker and Tab
// hiding it, the help window, iCE colours for as long as the picture
// stands, and tavrex's choice between the art view and the viewer.
#include "viewer/art_view.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/pc/headless_console.hpp"
#include "tests/support/scratch_dir.hpp"
#include "viewer/art_texts.hpp"
#include "viewer/file_view.hpp"
#include "viewer/texts.hpp"

namespace viewer {
namespace {

using platform::HeadlessConsole;
using platform::KeyCode;

// rows rows, each "Rij N" in a colour of its own on a background of its own, then a full-width bar.
std::string Picture(int rows) {
  std::string bytes = "\x1B[2J";
  for (int r = 1; r <= rows; ++r) {
    // Row 9 gets colours 31 and 41, row 8 gets 30 and 41. The erase to the end of the line comes
    // before the reset so that it is issued while the row's colours are in force.
    bytes += "\x1B[" + std::to_string(30 + r % 8) + ";" + std::to_string(40 + (r / 8) % 8) + "mRij " +
             std::to_string(r) + "\x1B[K\x1B[0m\r\n";
  }
  return bytes;
}

std::string WithSauce(const std::string& picture, int columns, bool ice) {
  art::SauceRecord record;
  record.title = "Proefplaat";
  record.author = "de redaktie";
  record.group = "QEL";
  record.dataType = art::kSauceCharacter;
  record.fileType = art::kSauceAnsi;
  // For a character file of the ANSI type, SAUCE keeps the width in columns in the first type
  // field; bit 0 of the flags asks for iCE colours.
  record.typeInfo[0] = static_cast<std::uint16_t>(columns);
  record.flags = ice ? 1 : 0;
  // SAUCE stands at the end of the file, after the end-of-file character 0x1A that closes the
  // picture's own bytes.
  return picture + "\x1A" + art::SauceBytes(record);
}

// Screen rows first .. last against the canvas from its row top and column left.
void ExpectShows(const HeadlessConsole& console, const art::ArtPicture& picture, int top, int left, int first, int last,
                 const std::string& when) {
  for (int r = first; r <= last; ++r) {
    for (int c = 1; c <= 80; ++c) {
      // With top 37 and first 1, screen row 24 is canvas row 60; with left 53, screen column 80 is
      // canvas column 132.
      const int row = top + r - first, column = left + c - 1;
      // Beyond the canvas the screen must hold blanks in 0x07, which also catches remains of an
      // earlier display.
      const bool inside = row <= picture.canvas.Rows() && column <= picture.canvas.Columns();
      const platform::Cell want = inside ? picture.canvas.At(row, column) : platform::Cell{' ', 0x07};
      // The cast is there because Video() is called on a const console; the cell is only read.
      const platform::Cell got = const_cast<HeadlessConsole&>(console).Video().At(r, c);
      // Stops at the first wrong cell, so a shifted picture gives one message and not one for each
      // cell. It leaves only this function, and the script goes on.
      ASSERT_EQ(got, want) << when << ": screen row " << r << ", column " << c;
    }
  }
}

// Each time the view waits: a look at the screen as it stands, then a key
// (Esc once the script has run out).
class ArtViewTest : public ::testing::Test {
 protected:
  // Starts a new script from its first step, so one test can run the view several times. The steps
  // are kept in the fixture because the idle callback uses them after this call has returned.
  void Script(std::vector<std::pair<KeyCode, std::function<void()>>> steps) {
    steps_ = std::move(steps);
    next_ = 0;
    console.onIdle = [this](HeadlessConsole& c) {
      // The look comes before the key is pushed, so a step checks the effect of the key in the
      // step before it, and its own key shows in the next.
      if (next_ < steps_.size()) steps_[next_].second();
      c.PushKey(next_ < steps_.size() ? steps_[next_].first : platform::kKeyEsc);
      ++next_;
    };
  }
  HeadlessConsole console{25, 80};

 private:
  std::vector<std::pair<KeyCode, std::function<void()>>> steps_;
  std::size_t next_ = 0;
};

// With 60 rows and 24 visible, the last top row is 60 - 24 + 1 = 37; without the status line it is
// 36. A page is 24 rows: PgDn goes from 2 to 26, Space would reach 50 and stops at 37, and PgUp
// goes back to 13.
TEST_F(ArtViewTest, TheScreenShowsThePictureCellForCellAsTheKeysMoveIt) {
  const art::ArtPicture picture = art::DrawArt(WithSauce(Picture(60), 80, false));
  ASSERT_EQ(picture.canvas.Rows(), 60);
  const auto shows = [&](int top, int rows, const char* when) {
    // Copies top, rows and when, since the outer lambda's parameters are gone by the time a step
    // runs; console and picture outlive the script and are taken by reference.
    return [&, top, rows, when] { ExpectShows(console, picture, top, 1, 1, rows, when); };
  };
  Script({
      {platform::kKeyEnd, shows(1, 24, "at the start")},
      {platform::kKeyHome, shows(37, 24, "End: the last row above the status line")},
      {platform::kKeyDown, shows(1, 24, "Home")},
      {platform::kKeyDown, shows(2, 24, "Down")},
      {platform::kKeyUp, shows(3, 24, "Down twice")},
      {platform::kKeyPgDn, shows(2, 24, "Up")},
      {platform::CharKey(' '), shows(26, 24, "PgDn")},
      {platform::kKeyPgUp, shows(37, 24, "Space at the end")},
      {platform::kKeyTab, shows(13, 24, "PgUp")},
      {platform::kKeyEnd, shows(13, 25, "Tab: the status line gone, a row more of the picture")},
      {platform::kKeyUp, shows(36, 25, "End without the status line")},
      {platform::kKeyTab, shows(35, 25, "Up without the status line")},
      {platform::CharKey('q'), shows(35, 24, "the status line back")},
  });
  EXPECT_EQ(RunArtView(console, picture, "PROEF.ANS"), platform::ProgramOutcome{});
  EXPECT_TRUE(console.Released());
}

TEST_F(ArtViewTest, TheStatusLineNamesTitleAndMakerAndTheKeys) {
  const art::ArtPicture picture = art::DrawArt(WithSauce(Picture(3), 80, false));
  std::string status;
  std::uint8_t attr = 0;
  // The row is copied while the view waits and compared after it has returned.
  Script({{platform::kKeyEsc, [&] {
             status = console.RowText(25);
             attr = console.AttrAt(25, 1);
           }}});
  EXPECT_EQ(RunArtView(console, picture, "PROEF.ANS"), platform::ProgramOutcome{});
  // The text is 34 characters long, so six blanks of padding fill the 40 compared here.
  EXPECT_EQ(status.substr(0, 40), std::string(" Proefplaat door de redaktie (QEL)      "));
  EXPECT_TRUE(status.ends_with(kArtStatusKeys));
  EXPECT_EQ(attr, 0x1F);
  // Without SAUCE the file's name stands there.
  std::string plain;
  Script({{platform::kKeyEsc, [&] { plain = console.RowText(25); }}});
  // The name is shown without its directory.
  EXPECT_EQ(RunArtView(console, art::DrawArt("\x1B[31mA"), "map/LOGO.ANS"), platform::ProgramOutcome{});
  EXPECT_TRUE(plain.starts_with(" LOGO.ANS   ")) << plain;
}

// At 132 columns the last left column is 132 - 80 + 1 = 53. Right moves by 1 and Ctrl-Right by 20,
// so 1 goes to 2, 22 and 42, and the third Ctrl-Right stops at 53, not 62.
TEST_F(ArtViewTest, AWidePictureMovesSidewaysAndANarrowOneStandsOnBlack) {
  const art::ArtPicture wide = art::DrawArt(WithSauce("\x1B[1;1HL\x1B[1;132HR\x1B[30;1HZ", 132, false));
  Script({
      {platform::kKeyRight, [&] { ExpectShows(console, wide, 1, 1, 1, 24, "start"); }},
      {platform::kKeyCtrlRight, [&] { ExpectShows(console, wide, 1, 2, 1, 24, "Right"); }},
      {platform::kKeyCtrlRight, [&] { ExpectShows(console, wide, 1, 22, 1, 24, "Ctrl-Right"); }},
      {platform::kKeyCtrlRight, [&] { ExpectShows(console, wide, 1, 42, 1, 24, "Ctrl-Right twice"); }},
      {platform::kKeyLeft, [&] { ExpectShows(console, wide, 1, 53, 1, 24, "at the right edge"); }},
      {platform::kKeyEsc, [&] { ExpectShows(console, wide, 1, 52, 1, 24, "Left"); }},
  });
  EXPECT_EQ(RunArtView(console, wide, "BREED.ANS"), platform::ProgramOutcome{});
  // The coloured background makes the picture's right edge visible: columns 41 to 80 must be blank
  // in 0x07.
  const art::ArtPicture narrow = art::DrawArt(WithSauce("\x1B[44mSMAL\x1B[K", 40, false));
  Script({{platform::kKeyEsc, [&] { ExpectShows(console, narrow, 1, 1, 1, 24, "a picture of 40 columns"); }}});
  EXPECT_EQ(RunArtView(console, narrow, "SMAL.ANS"), platform::ProgramOutcome{});
}

TEST_F(ArtViewTest, IceColoursStandWhileThePictureDoesAndTheHelpComesAndGoes) {
  // Attribute 5 is blink in ANSI; with iCE colours that bit selects a bright background.
  const art::ArtPicture picture = art::DrawArt(WithSauce("\x1B[5;44mHELDER", 80, true));
  ASSERT_TRUE(picture.iceColours);
  std::vector<std::string> helpRows;
  // Both F1 and '?' open the help, and an ordinary key closes it. The third step proves that the
  // picture is back before the help opens a second time.
  Script({
      {platform::kKeyF1, [&] { EXPECT_TRUE(console.Video().BrightBackgrounds()); }},
      {platform::CharKey('x'),
       [&] {
         for (int r = 1; r <= 25; ++r) helpRows.push_back(console.RowText(r));
       }},
      {platform::CharKey('?'), [&] { ExpectShows(console, picture, 1, 1, 1, 24, "after the help"); }},
      {platform::CharKey('x'), [] {}},
  });
  EXPECT_EQ(RunArtView(console, picture, "HELDER.ANS"), platform::ProgramOutcome{});
  // The setting belongs to the console, so the view has to put it back when it ends.
  EXPECT_FALSE(console.Video().BrightBackgrounds());
  // Looks within single screen rows, so a help line passes only if it stands unbroken in one row.
  const auto shown = [&](std::string_view text) {
    return std::any_of(helpRows.begin(), helpRows.end(),
                       [&](const std::string& row) { return row.find(text) != std::string::npos; });
  };
  EXPECT_TRUE(shown(kArtHelpTitle));
  for (std::string_view line : kArtHelpLines) EXPECT_TRUE(shown(line)) << line;
}

TEST_F(ArtViewTest, TavrexShowsAPictureInTheArtViewAndItsBytesWhenAskedTo) {
  test_support::ScratchDir scratch;
  const std::string path = scratch.Write("logo.ans", WithSauce(Picture(3), 80, false));
  std::string top, bottom;
  Script({{platform::kKeyEsc, [&] {
             top = console.RowText(1);
             bottom = console.RowText(25);
           }}});
  ViewRequest request;
  request.args = {scratch.File("LOGO.ANS")};  // found without regard to case, as the viewer finds files
  EXPECT_EQ(ViewFile(console, request), platform::ProgramOutcome{});
  EXPECT_TRUE(top.starts_with("Rij 1")) << top;
  EXPECT_TRUE(bottom.starts_with(" Proefplaat")) << bottom;
  // Same file and same request otherwise, so the flag alone decides that the viewer, with its name
  // in the top row, appears and not the picture.
  request.asText = true;
  Script({{platform::kKeyEsc, [&] { top = console.RowText(1); }}});
  EXPECT_EQ(ViewFile(console, request), platform::ProgramOutcome{});
  EXPECT_NE(top.find("TAVREX"), std::string::npos) << top;
}

}  // namespace
}  // namespace viewer
