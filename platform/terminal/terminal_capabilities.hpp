// What the presenter and the key decoder need to know of a terminal, read
// once from its terminfo entry: the strings of the capabilities used, the
// number of colours, the margin behaviour, the alternate character set and
// the key strings. Only this file sees <term.h>.
//
// Every string handed out has been through tputs, so padding ("$<5>") is
// carried out as the terminfo layer does it (pad characters at the line's
// speed, or a delay where the entry wants one) and never shows as text.
// Parameterised strings are expanded (tiparm) and then put through tputs.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/terminal/key_sequences.hpp"

namespace platform {

struct TerminalEntry;  // the loaded terminfo entry that tputs consults

struct TerminalCapabilities {
  // Strings without parameters, through tputs; empty when the entry lacks them.
  std::string clearScreen, clearToEndOfLine;  // clear (with the cursor home), el
  std::string scrollForward, scrollReverse;  // ind, ri
  std::string exitAttributeMode, enterBold, enterBlink, enterReverse;
  std::string cursorInvisible, cursorNormal, enterCaMode, exitCaMode, ringBell;
  std::string enterAcs, exitAcs, enableAcs;   // smacs, rmacs, enacs
  std::string enterAmMode, exitAmMode;        // smam, rmam: automatic margins on, off
  std::string enterInsertMode, exitInsertMode, insertCharacter, insertPadding;  // smir, rmir, ich1, ip
  std::string carriageReturn, cursorHome, cursorLeft, cursorRight;  // cr, home, cub1, cuf1
  // cud1 and cuu1: one row down or up, the column kept (cud1 is a line feed
  // on most terminals; the console keeps the terminal from adding a carriage
  // return to it).
  std::string cursorDown, cursorUp;
  // il1 and dl1: a blank line inserted at the cursor's row (the rows below
  // move down), or the cursor's row deleted (the rows below move up).
  std::string insertLine, deleteLine;
  std::string saveCursor, restoreCursor;               // sc, rc
  // xterm's alternate-scroll mode (private mode 1007: on the alternate screen
  // the wheel sends the arrow keys, the mouse stays the terminal's): the
  // mode saved, switched on, and the saved state put back. Empty where the
  // entry is no xterm's (it lacks xterm's mouse-mode string XM) or has no
  // alternate screen, where the mode means nothing. Saving is apart from
  // switching on: after a stop from outside (SIGSTOP) the modes are switched
  // on again without saving the program's own state over the user's.
  std::string alternateScrollSave, alternateScrollOn, alternateScrollOff;
  // xterm's metaSendsEscape (private mode 1036: Alt sends Esc before the
  // key, where xterm and mlterm would otherwise set the key's eighth bit and
  // Alt-a arrive as "á"): saved and switched on, and put back, as the
  // wheel's mode is, on either screen. Only for entries of xterm's family
  // (they have XM).
  std::string metaEscapeSave, metaEscapeOn, metaEscapeOff;
  // acsc as the entry has it: pairs of (line-drawing letter, byte to send in the alternate set).
  std::string acsChars;
  int colors = 0;
  bool autoRightMargin = false;   // am
  bool eatNewlineGlitch = false;  // xenl: no wrap until the next character
  bool backColorErase = false;    // bce: erased and scrolled-in cells take the pen's background
  // The entry says the terminal takes 24-bit colours: ncurses' RGB or
  // tmux's Tc, or more colours than a palette has (a direct-colour entry,
  // whose setaf takes a colour's value from 8 on).
  bool declaresRgb = false;
  // Not of the entry: the console's choice to draw in the VGA's own 16
  // colours as 24-bit values (terminal_pen.hpp), not in the terminal's palette.
  bool vgaColours = false;
  std::vector<KeyString> keys;

  // The expanded strings, through tputs; empty when the terminal lacks the capability.
  std::string MoveTo(int row0, int column0) const;        // cup, 0-based
  std::string ScrollRegion(int top0, int bottom0) const;  // csr, 0-based
  std::string ScrollUp(int count) const;    // content moves up (at the region's bottom row)
  std::string ScrollDown(int count) const;  // content moves down (at the region's top row)
  std::string Foreground(int colour) const;
  std::string Background(int colour) const;
  std::string InsertCharacters(int count) const;  // ich, or ich1 repeated
  std::string ColumnAddress(int column0) const;   // hpa
  std::string RowAddress(int row0) const;         // vpa
  std::string Right(int count) const;             // cuf
  std::string Left(int count) const;              // cub
  std::string EraseCharacters(int count) const;   // ech: count cells from the cursor, which stays
  std::string InsertLines(int count) const;       // il, or il1 repeated
  std::string DeleteLines(int count) const;       // dl, or dl1 repeated
  bool CanScroll() const;
  bool CanMoveLines() const;  // lines inserted and deleted: rows scroll without a region
  bool CanInsert() const;  // insert mode, or an insert-character string

  // The raw parameterised strings (before expansion).
  std::string cursorAddress, changeScrollRegion, parmIndex, parmRindex, setForeground, setBackground, parmIch;
  std::string columnAddress, rowAddress, parmRight, parmLeft, eraseChars, parmInsertLine, parmDeleteLine;
  std::shared_ptr<const TerminalEntry> entry;
};

// Reads the terminfo entry of termName (null: $TERM). False with a reason in
// error (Dutch, for the user) when the terminal is unknown or cannot address
// the cursor.
bool LoadTerminalCapabilities(const char* termName, TerminalCapabilities& caps, std::string& error);

// Several SGR sequences as one: where every piece is a plain ECMA-48 SGR
// (ESC [ parameters m), their parameters are joined into one sequence, which
// the terminal carries out in the same order. A piece of another form (a
// string with pad characters, anything else around the SGR) stays as it is,
// in its place; only sgr0's charset part in front (xterm's ESC ( B) and a
// shift in or out behind (the VT100's SI) are kept around the joined SGR.
std::string JoinSgr(const std::vector<std::string_view>& pieces);

}  // namespace platform
