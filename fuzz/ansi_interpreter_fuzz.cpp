// The ANSI driver on any bytes: the picture is the same however its bytes
// are cut into pieces (the driver keeps its state between them), the
// cursor never leaves the canvas's columns or goes more than one row below
// its last row, and the canvas never grows past its cells. The same bytes
// as a whole file (SAUCE and UTF-8 included) draw within the same limits.
// Input: the columns, the pieces' sizes, the canvas's rows, then the bytes.
#include <random>
#include <string>

#include "art/ansi_interpreter.hpp"
#include "art/art_file.hpp"
#include "fuzz/fuzz_input.hpp"

namespace {

bool SameCanvas(const art::ArtCanvas& a, const art::ArtCanvas& b) {
  if (a.Rows() != b.Rows() || a.Cut() != b.Cut() || !(a.Blank() == b.Blank())) return false;
  for (int row = 1; row <= a.Rows(); ++row) {
    if (!std::equal(a.Row(row).begin(), a.Row(row).end(), b.Row(row).begin())) return false;
  }
  return true;
}

void CheckCursor(const art::AnsiInterpreter& driver, const art::ArtCanvas& canvas) {
  fuzz::Expect(driver.CursorColumn() >= 1 && driver.CursorColumn() <= canvas.Columns(), "the cursor left the columns");
  fuzz::Expect(driver.CursorRow() >= 1 && driver.CursorRow() <= canvas.MostRows() + 1, "the cursor left the rows");
  fuzz::Expect(canvas.Rows() <= canvas.MostRows(), "the canvas grew past its cells");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::FuzzInput in(data, size);
  const int columns = in.Between(1, 160);
  const unsigned seed = in.Byte();
  const std::size_t mostCells = static_cast<std::size_t>(columns) * static_cast<std::size_t>(in.Between(1, 256));
  const std::string_view bytes = in.Rest();

  art::ArtCanvas whole(columns, mostCells);
  art::AnsiInterpreter wholeDriver(whole);
  wholeDriver.Feed(bytes);
  CheckCursor(wholeDriver, whole);

  art::ArtCanvas pieces(columns, mostCells);
  art::AnsiInterpreter pieceDriver(pieces);
  std::minstd_rand random(seed + 1);
  for (std::size_t at = 0; at < bytes.size();) {
    const std::size_t n = std::min<std::size_t>(1 + random() % 9, bytes.size() - at);
    pieceDriver.Feed(bytes.substr(at, n));
    CheckCursor(pieceDriver, pieces);
    at += n;
  }
  fuzz::Expect(SameCanvas(whole, pieces), "pieces drew another picture: " + fuzz::Shown(bytes));
  fuzz::Expect(
      wholeDriver.CursorRow() == pieceDriver.CursorRow() && wholeDriver.CursorColumn() == pieceDriver.CursorColumn(),
      "pieces left the cursor elsewhere");

  const art::ArtPicture file = art::DrawArt(bytes);
  fuzz::Expect(file.canvas.Rows() <= file.canvas.MostRows() && file.canvas.Columns() <= art::kMostColumns,
               "a file's picture beyond its limits");
  return 0;
}
